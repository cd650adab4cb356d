/*
 * Converts the corrected clock's time since its epoch to ticks of 100 nanoseconds and adds them to
 * the Unix epoch; finer fractions are cut off.
 */
#include "game/seasons/CorrectedClock.h"

#include <chrono>

#include "app/globals/TimeHelper.h"

namespace Quorvel::MultiplayerShared {

Engine::DateTime CorrectedUtcNow(Engine::Edition edition) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = QBGame::TimeHelper::UtcNow(edition).time_since_epoch();
    return Engine::DateTime::UnixEpoch() + Engine::TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace Quorvel::MultiplayerShared
