#pragma once

#include "game/binding/events/GameEvent.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::DataAssets::Variables {

/// A variable that raises its event after a value that differs from the held one was stored. Every value is stored;
/// without a live event nothing is compared or raised. Listeners run before the assignment returns and already read
/// the new value. Main thread only.
template <class T>
class OnChangeVariable : public DataAssetVariable<T> {
public:
    static void Describe(Engine::TypeBuilder<OnChangeVariable>& type) {
        type.Field("OnValueChange", &OnChangeVariable::m_OnValueChange);
        type.Method("Raise", &OnChangeVariable::Raise);
    }

    void SetValue(T value) override {
        const bool raise = m_OnValueChange && ValueRules<T>::Differs(this->Value(), value);
        this->Store(std::move(value));
        if (raise && m_OnValueChange) {
            m_OnValueChange->Raise();
        }
    }

    /// None when no event was assigned or it is gone.
    Event::GameEvent* OnValueChangeGetter() const { return m_OnValueChange.Get(); }
    void SetOnValueChange(Event::GameEvent* event) { m_OnValueChange = event; }

    /// Raises the event without a change; the avatar state refreshes its listeners through it.
    void Raise() {
        if (m_OnValueChange) {
            m_OnValueChange->Raise();
        }
    }

private:
    Engine::Ref<Event::GameEvent> m_OnValueChange;
};

}  // namespace Quorvel::DataAssets::Variables
