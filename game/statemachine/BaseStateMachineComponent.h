#pragma once

#include "engine/scene/Behaviour.h"
#include "game/statemachine/IStateMachineComponent.h"
#include "game/statemachine/StateMachine.h"

namespace Quorvel::StateMachine {

/// A scene component that owns one state machine, authored in the scene, remembers the state last asked for and
/// whether that request named another state, and forwards its owner's frame passes. Its owner calls `UpdateQv`
/// every frame, and `LateUpdateQv` in the late pass when an action asks for it. Main thread only.
template <class TState, class TAction>
class BaseStateMachineComponent : public Engine::Behaviour, public IStateMachineComponent<TState> {
public:
    static void Describe(Engine::TypeBuilder<BaseStateMachineComponent>& type) {
        type.Field("stateMachine", &BaseStateMachineComponent::stateMachine);
    }

    TState CurrentState() const override { return m_CurrentState; }
    bool StateActive() const { return m_StateActive; }

    /// Recorded even when the machine ignores it (a repeat, an empty table).
    void SetState(TState state, bool immediate) override {
        m_StateHasChanged = m_CurrentState != state;
        m_CurrentState = state;
        stateMachine.SetState(state, immediate);
        TState entered{};
        m_StateActive = stateMachine.TryGetCurrentState(entered);
    }

    void UpdateQv() override { stateMachine.UpdateState(); }
    void LateUpdateQv() override { stateMachine.LateUpdateState(); }

    TAction* GetAction(TState state) { return stateMachine.GetAction(state); }

    StateMachine<TState, TAction> stateMachine;

protected:
    bool StateHasChanged() const { return m_StateHasChanged; }

private:
    bool m_StateActive = false;
    TState m_CurrentState{};
    bool m_StateHasChanged = false;
};

}  // namespace Quorvel::StateMachine
