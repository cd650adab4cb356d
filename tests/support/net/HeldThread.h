#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

namespace Testing {

/// Keeps one thread of this process from running, wherever it stands, for as long as it lives: a signal makes the
/// thread wait in its handler, on a pipe. With it a test sees what happens while a thread sleeps as long as a loaded
/// machine may leave it asleep, without waiting for the machine to do so. One at a time, from the test's thread; the
/// held thread must not be one that the test waits for.
class HeldThread {
public:
    /// Returns once the thread waits in the handler.
    explicit HeldThread(pid_t thread);
    /// Lets the thread go on, and returns once it has left the handler.
    ~HeldThread();
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

    /// The thread that `start` starts, which must be the only one to begin in the process meanwhile.
    static pid_t StartedBy(const std::function<void()>& start);
    /// The number of the system call in which the thread is blocked; none while it runs or is about to.
    static std::optional<long> BlockingCall(pid_t thread);
};

}  // namespace Testing
