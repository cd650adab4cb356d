#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "game/binding/events/ListenerRegistration.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::Event {

/// A listener whose reaction takes the value of its `Parameter` reference as it is when the event is raised.
/// Main thread only.
template <class TReference>
class GameEventTypedListener : public Engine::Behaviour, public IEventListener {
public:
    using ValueType = typename TReference::ValueType;
    /// The reaction, bound in content, that takes the parameter's value.
    using ResponseEvent = Engine::BoundEvent<ValueType>;

    static void Describe(Engine::TypeBuilder<GameEventTypedListener>& type) {
        type.Property(
            "_Event", [](GameEventTypedListener& listener) { return Engine::Ref<GameEvent>(listener.Event()); },
            [](GameEventTypedListener& listener, const Engine::Ref<GameEvent>& event) {
                listener.SetEvent(event.Get());
            });
        type.Field("order", &GameEventTypedListener::m_Order);
        type.Field("Parameter", &GameEventTypedListener::Parameter);
        type.Field("Responds", &GameEventTypedListener::Responds);
    }

    GameEvent* Event() const { return m_Registration.Event(); }
    void SetEvent(GameEvent* event) { m_Registration.SetEvent(event, *this, IsActiveAndEnabled()); }

    int Order() const final { return m_Order.Value(); }
    /// Read afresh whenever the event sorts its listeners.
    DataAssets::Variables::IntReference& OrderReference() { return m_Order; }
    void OnEventRaised() final { Responds.Raise(Parameter.Value()); }

    TReference Parameter;
    ResponseEvent Responds;

protected:
    void OnEnable() override { m_Registration.Enable(*this); }
    void OnDisable() override { m_Registration.Disable(*this); }
    void OnValidate() override { m_Registration.Resync(*this, IsActiveAndEnabled()); }

private:
    ListenerRegistration m_Registration;
    DataAssets::Variables::IntReference m_Order{0};
};

}  // namespace Quorvel::Event
