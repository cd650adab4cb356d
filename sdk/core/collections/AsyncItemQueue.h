#pragma once

#include <deque>
#include <mutex>

#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// An unbounded first-in first-out queue whose consumers wait for the next item without blocking. A waiting consumer
/// continues on the thread of the producer that serves it, inside its Enqueue. Consumers are served in the order in
/// which they began to wait. Any thread.
template <class T>
class AsyncItemQueue {
public:
    Task<void> Enqueue(T item) {
        std::shared_ptr<Pending> waiting;
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_Pending.empty()) {
                m_Queued.push_back(std::move(item));
                return CompletedTask();
            }
            waiting = m_Pending.front();
            m_Pending.pop_front();
        }
        waiting->item.emplace(std::move(item));
        waiting->ready.Complete();
        return CompletedTask();
    }

    Task<T> DequeueAsync() {
        auto waiting = std::make_shared<Pending>();
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_Queued.empty()) {
                T item = std::move(m_Queued.front());
                m_Queued.pop_front();
                return Task<T>::FromResult(std::move(item));
            }
            m_Pending.push_back(waiting);
        }
        return Wait(waiting);
    }

    /// Items waiting for a consumer, minus consumers waiting for an item.
    int Count() const {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Queued.size()) - static_cast<int>(m_Pending.size());
    }

private:
    /// A promise of one item.
    struct Pending {
        struct Signal {
            void Complete() { state->Finish(); }
            std::shared_ptr<Detail::TaskState<void>> state = std::make_shared<Detail::TaskState<void>>();
        };
        std::optional<T> item;
        Signal ready;
    };

    static Task<T> Wait(std::shared_ptr<Pending> waiting) {
        auto pending = Task<void>(waiting->ready.state);
        co_await pending;
        co_return std::move(*waiting->item);
    }

    mutable std::mutex m_Mutex;
    std::deque<T> m_Queued;
    std::deque<std::shared_ptr<Pending>> m_Pending;
};

}  // namespace Kavrin
