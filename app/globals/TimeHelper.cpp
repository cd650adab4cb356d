/*
 * Keeps, for each edition, the offset between the backend's clock and the local one, plus a
 * separately stored moment. SetUtcNow measures the offset once and UtcNow adds it to the running
 * local clock on every read. CurrentUtc is independent of that offset: it returns whatever was
 * last stored and doesn't advance by itself.
 */
#include "app/globals/TimeHelper.h"

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

struct ServerClock {
    TimeHelper::Clock::time_point currentUtc{};
    TimeHelper::Clock::time_point utcTimeRetrieved{};
    TimeHelper::Clock::duration diffLocalServer{};
};

// Returns a reference into process-wide state, so a write through it is seen by later calls for
// the same edition and leaves the other edition alone.
ServerClock& ClockOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<ServerClock>>()[edition];
}

}  // namespace

TimeHelper::Clock::time_point TimeHelper::UtcNow(Engine::Edition edition) {
    return Clock::now() + ClockOf(edition).diffLocalServer;
}

void TimeHelper::SetUtcNow(Clock::time_point serverUtc, Engine::Edition edition) {
    ServerClock& clock = ClockOf(edition);
    clock.utcTimeRetrieved = serverUtc;
    // With a server time of 12:00:10 and a local clock at 12:00:00 the difference is +10 s, so
    // UtcNow gives 12:05:10 when the local clock reads 12:05:00.
    clock.diffLocalServer = serverUtc - Clock::now();
}

TimeHelper::Clock::duration TimeHelper::DiffLocalServer(Engine::Edition edition) {
    return ClockOf(edition).diffLocalServer;
}

TimeHelper::Clock::time_point TimeHelper::CurrentUtc(Engine::Edition edition) {
    return ClockOf(edition).currentUtc;
}

void TimeHelper::SetCurrentUtc(Clock::time_point utc, Engine::Edition edition) {
    ClockOf(edition).currentUtc = utc;
}

void TimeHelper::StoreCurrentUtc(Engine::Edition edition) {
    ClockOf(edition).currentUtc = Clock::now();
}

}  // namespace QBGame
