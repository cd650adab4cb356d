#include "sdk/core/tasks/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/core/object/ProcessState.h"

namespace Kavrin {
namespace {

struct SchedulerState {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> queue;
    std::mutex running;  // one thread runs the queue at a time, so that posted work keeps its order
};

SchedulerState& State() {
    return Engine::ProcessState<SchedulerState>();
}

}  // namespace

void Scheduler::Post(std::function<void()> work) {
    SchedulerState& state = State();
    // Woken under the lock: whoever runs the work has to take the lock first, so the poster is done with the state
    // before the work can end the process state.
    const std::scoped_lock lock(state.mutex);
    state.queue.push_back(std::move(work));
    state.posted.notify_all();
}

void Scheduler::Post(std::coroutine_handle<> routine) {
    Post([routine] { routine.resume(); });
}

std::size_t Scheduler::RunPending() {
    SchedulerState& state = State();
    const std::unique_lock running(state.running, std::try_to_lock);
    if (!running.owns_lock()) {
        return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        const std::scoped_lock lock(state.mutex);
        batch.swap(state.queue);
    }
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

void Scheduler::WaitForWork(int milliseconds) {
    SchedulerState& state = State();
    std::unique_lock lock(state.mutex);
    state.posted.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return !state.queue.empty(); });
}

}  // namespace Kavrin
