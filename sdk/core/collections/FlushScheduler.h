#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace Kavrin {

/// The flush loop of a pack writer: a thread of its own that, once a second, calls `flush` when the delay has passed
/// while `canSend` holds, and keeps moving the due time on while it does not. `BringForward` makes a flush due at the
/// next round. `flush` runs on the loop's thread, one at a time; what it throws goes to `onError`. Times are the
/// wall clock's, which tests may step. Stop ends the thread; the destructor stops too.
class FlushScheduler {
public:
    FlushScheduler(Engine::TimeSpan delay, std::function<bool()> canSend, std::function<void()> flush,
                   std::function<void(std::exception_ptr)> onError);
    FlushScheduler(const FlushScheduler&) = delete;
    FlushScheduler& operator=(const FlushScheduler&) = delete;
    ~FlushScheduler();

    /// Any thread; does not wait for the loop.
    void BringForward();
    /// The next flush falls due one delay from now.
    void Postpone();
    /// Returns once the thread has ended; false when it had already.
    bool Stop();

private:
    void Run();

    Engine::TimeSpan m_Delay;
    std::function<bool()> m_CanSend;
    std::function<void()> m_Flush;
    std::function<void(std::exception_ptr)> m_OnError;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    Engine::DateTime m_NextFlush;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Kavrin
