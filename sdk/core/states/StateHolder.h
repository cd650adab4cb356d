#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Kavrin {

template <class T>
class StateObserver;

/// The one current value of a shared state type, and the observers linked to it. Values are shared, never copied:
/// a writer publishes a new object. Any thread; a notification runs on the writer's thread.
template <class T>
class StateHolder : public std::enable_shared_from_this<StateHolder<T>> {
public:
    explicit StateHolder(std::shared_ptr<T> initial) : m_State(std::move(initial)) {}

    std::shared_ptr<T> State() const {
        const std::scoped_lock lock(m_Mutex);
        return m_State;
    }

    void Attach(StateObserver<T>* observer) {
        const std::scoped_lock lock(m_Mutex);
        m_Observers.push_back(observer);
        ++m_Changes;
    }

    /// Removes the first occurrence; nothing when absent.
    void Detach(StateObserver<T>* observer) {
        const std::scoped_lock lock(m_Mutex);
        const auto found = std::find(m_Observers.begin(), m_Observers.end(), observer);
        if (found != m_Observers.end()) {
            m_Observers.erase(found);
            ++m_Changes;
        }
    }

    /// Stores the value, then refreshes every observer in the order they were attached, the writer's included. A
    /// callback that attaches or detaches an observer here ends the walk with std::logic_error; one that throws ends
    /// it with its error. The value stays stored either way.
    void Update(std::shared_ptr<T> value) {
        std::vector<StateObserver<T>*> observers;
        std::uint64_t changes = 0;
        {
            const std::scoped_lock lock(m_Mutex);
            m_State = std::move(value);
            observers = m_Observers;
            changes = m_Changes;
        }
        for (StateObserver<T>* observer : observers) {
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_Changes != changes) {
                    throw std::logic_error("Collection was modified; enumeration operation may not execute.");
                }
            }
            observer->UpdateFromSource();
        }
    }

private:
    mutable std::mutex m_Mutex;
    std::shared_ptr<T> m_State;
    std::vector<StateObserver<T>*> m_Observers;
    std::uint64_t m_Changes = 0;
};

}  // namespace Kavrin
