#pragma once

#include <coroutine>
#include <functional>

namespace Kavrin {

/// Where the client's operations continue after they waited: a queue of work that the host runs, usually once a
/// frame on its main thread (`RunPending`). Nothing runs here by itself; `Task::Wait` runs the queue while it waits.
/// Any thread may post; one thread at a time runs the queue.
class Scheduler {
public:
    static void Post(std::function<void()> work);
    static void Post(std::coroutine_handle<> routine);
    /// Runs what was posted before the call. Returns how many items ran.
    static std::size_t RunPending();
    /// Blocks until something is posted or `milliseconds` have passed.
    static void WaitForWork(int milliseconds);

    /// `co_await Scheduler::Yield()` continues at the next run of the queue.
    struct YieldAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> routine) const { Post(routine); }
        void await_resume() const noexcept {}
    };
    static YieldAwaiter Yield() { return {}; }
};

}  // namespace Kavrin
