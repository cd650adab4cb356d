/*
 * Runs a phase of the frame: for Begin the posted actions, then the hooks, then the phase's event.
 * Hooks live in a plain static and outlast a process reset, while subscribers and posted actions
 * are process state and go with it.
 */
#include "engine/core/object/Frame.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

constexpr size_t c_PhaseCount = static_cast<size_t>(FramePhase::End) + 1;

struct FrameWork {
    std::array<Event<>, c_PhaseCount> events;
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

std::vector<void (*)()>& HooksOf(FramePhase phase) {
    // Made on the first call, so FrameHook constants in other source files may register during
    // static initialization, whatever its order.
    static std::array<std::vector<void (*)()>, c_PhaseCount> hooks;
    return hooks[static_cast<size_t>(phase)];
}

void RunPosted() {
    FrameWork& work = ProcessState<FrameWork>();
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(work.mutex);
        posted.swap(work.posted);
    }
    // Runs without the lock, so an action may call Post; what it posts waits for the next Begin.
    for (const std::function<void()>& action : posted) {
        Log::Guarded(action);
    }
}

}  // namespace

Event<>& Frame::On(FramePhase phase) {
    return ProcessState<FrameWork>().events[static_cast<size_t>(phase)];
}

void Frame::Post(std::function<void()> action) {
    FrameWork& work = ProcessState<FrameWork>();
    const std::lock_guard lock(work.mutex);
    work.posted.push_back(std::move(action));
}

void Frame::Run(FramePhase phase) {
    if (phase == FramePhase::Begin) {
        RunPosted();
    }
    for (const auto hook : HooksOf(phase)) {
        Log::Guarded(hook);
    }
    Log::Guarded([phase] { On(phase).Raise(); });
}

FrameHook::FrameHook(FramePhase phase, void (*function)()) {
    HooksOf(phase).push_back(function);
}

}  // namespace Engine
