#include "sdk/core/collections/FlushScheduler.h"

#include <chrono>

namespace Kavrin {
namespace {

constexpr auto c_Round = std::chrono::milliseconds(1000);

}  // namespace

FlushScheduler::FlushScheduler(Engine::TimeSpan delay, std::function<bool()> canSend, std::function<void()> flush,
                               std::function<void(std::exception_ptr)> onError)
    : m_Delay(delay),
      m_CanSend(std::move(canSend)),
      m_Flush(std::move(flush)),
      m_OnError(std::move(onError)),
      m_NextFlush(Engine::DateTime::UtcNow() + delay),
      m_Thread([this] { Run(); }) {}

FlushScheduler::~FlushScheduler() {
    Stop();
}

void FlushScheduler::BringForward() {
    {
        const std::scoped_lock lock(m_Mutex);
        // A tick in the past, so that a clock that a test has stopped sees it as due too.
        m_NextFlush = Engine::DateTime::UtcNow().AddTicks(-1);
    }
    m_Wake.notify_all();
}

void FlushScheduler::Postpone() {
    const std::scoped_lock lock(m_Mutex);
    m_NextFlush = Engine::DateTime::UtcNow() + m_Delay;
}

bool FlushScheduler::Stop() {
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Stopping) {
            return false;
        }
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
    return true;
}

void FlushScheduler::Run() {
    std::unique_lock lock(m_Mutex);
    while (!m_Stopping) {
        const auto now = Engine::DateTime::UtcNow();
        lock.unlock();
        const bool canSend = m_CanSend();
        lock.lock();
        if (!canSend) {
            m_NextFlush = now + m_Delay;
        } else if (m_NextFlush < now) {
            // One delay from this round's reading of the clock, and before the flush hands its pack over: a clock
            // stepped once the pack is seen, or a BringForward during the flush, then holds for the next round.
            m_NextFlush = now + m_Delay;
            lock.unlock();
            try {
                m_Flush();
            } catch (...) {
                m_OnError(std::current_exception());
            }
            lock.lock();
        }
        m_Wake.wait_for(lock, c_Round, [this] { return m_Stopping; });
    }
}

}  // namespace Kavrin
