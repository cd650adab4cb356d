/*
 * Keeps an estimate of the back end's time. Initialize stores a start time with the steady clock's
 * reading at that moment, and GetBackendTime adds the time elapsed since. Calling Initialize again
 * replaces both, and the mutex keeps a reader from seeing half of the pair.
 */
#include "sdk/core/helpers/TimeHelper.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/DateTime.h"
#include "sdk/core/helpers/DateTimeExtensions.h"

namespace Kavrin {
namespace {

struct BackendClock {
    std::mutex mutex;
    // Empty until the first Initialize; startTime means nothing before that.
    std::optional<std::chrono::steady_clock::time_point> started;
    std::int64_t startTime = 0;
};

}  // namespace

void TimeHelper::Initialize(std::int64_t startUnixMilliseconds) {
    auto& clock = Engine::ProcessState<BackendClock>();
    const std::scoped_lock lock(clock.mutex);
    clock.startTime = startUnixMilliseconds;
    clock.started = std::chrono::steady_clock::now();
}

TimeHelper::BackendTime TimeHelper::GetBackendTime() {
    auto& clock = Engine::ProcessState<BackendClock>();
    const std::scoped_lock lock(clock.mutex);
    if (!clock.started) {
        return {true, DateTimeExtensions::ToUnixMilliseconds(Engine::DateTime::UtcNow())};
    }
    // The steady clock ignores changes to the device's time. A start of 1000 read 250 ms later
    // gives 1250.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *clock.started);
    return {false, clock.startTime + elapsed.count()};
}

}  // namespace Kavrin
