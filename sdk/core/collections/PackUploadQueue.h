#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

#include "sdk/core/tasks/Scheduler.h"
#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// The packs that a writer has built and that wait for their upload, oldest first, as the telemetry and facts
/// components keep them. Packs are added from any thread. `SendHead` uploads the oldest one; a pack whose upload
/// failed stays at the head for the next try unless the caller drops it, so later packs wait behind it. Two sends
/// never overlap: a send that meets one under way waits for it. The queue must outlive the sends it starts.
template <class TPack>
class PackUploadQueue {
public:
    using Sender = std::function<Task<void>(const TPack&)>;
    using FailureHandler = std::function<void(std::exception_ptr)>;

    void Push(TPack pack) {
        const std::scoped_lock lock(m_Mutex);
        m_Packs.push_back(std::move(pack));
    }

    std::size_t Count() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Packs.size();
    }

    /// Nothing when the queue is empty. A failure of `send` goes to `failed` and not further; the head is removed
    /// when it was sent or when `dropOnFailure` says so.
    Task<void> SendHead(Sender send, FailureHandler failed, bool dropOnFailure) {
        auto sending = SendOne(std::move(send), std::move(failed), dropOnFailure);
        co_await sending;
    }

    /// Sends pack after pack until the queue is empty or one fails, for a component that goes away: what is left
    /// behind a failure is lost with it.
    Task<void> SendAll(Sender send, FailureHandler failed, bool dropOnFailure) {
        while (Count() > 0) {
            auto sending = SendOne(send, failed, dropOnFailure);
            if (!co_await sending) {
                co_return;
            }
        }
    }

private:
    /// Whether the head was sent; false also for an empty queue.
    Task<bool> SendOne(Sender send, FailureHandler failed, bool dropOnFailure) {
        while (m_Sending.exchange(true)) {
            co_await Scheduler::Yield();
        }
        struct EndOfSend {
            ~EndOfSend() { flag = false; }
            std::atomic<bool>& flag;
        } end{m_Sending};

        std::optional<TPack> head;
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_Packs.empty()) {
                head = m_Packs.front();
            }
        }
        if (!head) {
            co_return false;
        }
        bool sent = false;
        std::exception_ptr failure;
        try {
            auto sending = send(*head);
            co_await sending;
            sent = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            failed(failure);
        }
        if (sent || dropOnFailure) {
            const std::scoped_lock lock(m_Mutex);
            m_Packs.pop_front();
        }
        co_return sent;
    }

    mutable std::mutex m_Mutex;
    std::deque<TPack> m_Packs;
    std::atomic<bool> m_Sending = false;
};

}  // namespace Kavrin
