#pragma once

#include <atomic>
#include <memory>

#include "engine/core/object/Event.h"
#include "sdk/core/states/StateHolder.h"

namespace Kavrin {

/// A component's view of one shared state: its own copy of the current value, refreshed whenever anyone writes one,
/// and the callbacks to call then with the old and the new value. Writing through it publishes to every observer.
/// Stays linked until `Detach`; the client never detaches, so an observer lives as long as its owner keeps it.
template <class T>
class StateObserver {
public:
    explicit StateObserver(std::shared_ptr<StateHolder<T>> holder)
        : m_Holder(std::move(holder)), m_State(m_Holder->State()) {
        m_Holder->Attach(this);
    }
    StateObserver(const StateObserver&) = delete;
    StateObserver& operator=(const StateObserver&) = delete;
    ~StateObserver() { m_Holder->Detach(this); }

    /// May be null until someone writes the state.
    std::shared_ptr<T> State() const { return m_State.load(); }
    void Update(std::shared_ptr<T> value) { m_Holder->Update(std::move(value)); }
    void Detach() { m_Holder->Detach(this); }

    /// Takes the holder's value; then calls back with (old copy, new value).
    void UpdateFromSource() {
        const std::shared_ptr<T> old = m_State.exchange(m_Holder->State());
        OnStateUpdate.Raise(old, m_Holder->State());
    }

    Engine::Event<const std::shared_ptr<T>&, const std::shared_ptr<T>&> OnStateUpdate;

private:
    std::shared_ptr<StateHolder<T>> m_Holder;
    std::atomic<std::shared_ptr<T>> m_State;
};

}  // namespace Kavrin
