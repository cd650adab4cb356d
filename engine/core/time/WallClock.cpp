/*
 * Answers the UTC time and the local offset, each from the system unless a replacement is held in
 * the shared state. Once Set or Advance has run, the time stands still until one of them moves it
 * or Reset lets it run again. One mutex guards both replacements.
 */
#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/DateTime.h"

namespace Engine {
namespace {

struct WallClockState {
    std::mutex mutex;
    std::optional<DateTime> stoppedAt;
    std::optional<TimeSpan> utcOffset;
};

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::c_TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The cast drops whatever part of the system clock's reading is finer than a 100 ns tick.
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace

DateTime DateTime::UtcNow() {
    auto& state = ProcessState<WallClockState>();
    const std::scoped_lock lock(state.mutex);
    return state.stoppedAt ? *state.stoppedAt : SystemUtcNow();
}

void WallClock::Set(const DateTime& utc) {
    auto& state = ProcessState<WallClockState>();
    const std::scoped_lock lock(state.mutex);
    state.stoppedAt = utc.WithKind(DateTimeKind::Utc);
}

void WallClock::Advance(TimeSpan span) {
    // Takes no lock here, because both calls lock the same non-recursive mutex. A running clock is
    // stopped by this, at the present time plus the span.
    Set(DateTime::UtcNow() + span);
}

void WallClock::SetUtcOffset(TimeSpan offset) {
    auto& state = ProcessState<WallClockState>();
    const std::scoped_lock lock(state.mutex);
    state.utcOffset = offset;
}

TimeSpan WallClock::UtcOffset(const DateTime& utc) {
    auto& state = ProcessState<WallClockState>();
    const std::scoped_lock lock(state.mutex);
    if (state.utcOffset) {
        return *state.utcOffset;
    }
    // Asks for the offset in force at the given instant, not now, so summer time follows the
    // argument. tm_gmtoff is in seconds east of UTC: 7200 becomes two hours.
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::c_TicksPerSecond);
}

void WallClock::Reset() {
    auto& state = ProcessState<WallClockState>();
    const std::scoped_lock lock(state.mutex);
    state.stoppedAt.reset();
    state.utcOffset.reset();
}

}  // namespace Engine
