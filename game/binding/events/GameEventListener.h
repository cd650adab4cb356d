#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "game/binding/events/ListenerRegistration.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::Event {

/// Runs the reaction that content bound to `Responds` whenever its game event is raised, while it is active and
/// enabled. Main thread only.
class GameEventListener : public Engine::Behaviour, public IEventListener {
public:
    static void Describe(Engine::TypeBuilder<GameEventListener>& type);

    GameEvent* Event() const { return m_Registration.Event(); }
    void SetEvent(GameEvent* event) { m_Registration.SetEvent(event, *this, IsActiveAndEnabled()); }

    int Order() const override { return m_Order.Value(); }
    /// Read afresh whenever the event sorts its listeners.
    DataAssets::Variables::IntReference& OrderReference() { return m_Order; }
    void OnEventRaised() override;

    Engine::BoundEvent<> Responds;

protected:
    void OnEnable() override { m_Registration.Enable(*this); }
    void OnDisable() override { m_Registration.Disable(*this); }
    void OnValidate() override { m_Registration.Resync(*this, IsActiveAndEnabled()); }

private:
    ListenerRegistration m_Registration;
    DataAssets::Variables::IntReference m_Order{0};
};

}  // namespace Quorvel::Event
