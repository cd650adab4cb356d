#pragma once

#include <functional>
#include <string>

#include "game/animated/targets/AnimatedCanvasGroupAlpha.h"
#include "game/input/InputManager.h"
#include "game/statemachine/BaseStateMachineComponent.h"

namespace Quorvel::StateMachine {

/// The caller text with which fading states block and release input.
inline constexpr const char* c_AlphaBlockCaller = "OnStateStarted - BaseAnimatedAlphaComponent";

template <class TState>
class BaseAnimatedAlphaComponent;

/// A state that fades the group alpha of a UI subtree to its end value over the state's duration, blocking the
/// edition's input meanwhile when asked. A state stopped before it completes releases the block it took.
template <class TState>
class AlphaStateAction : public BaseStateAction {
public:
    static void Describe(Engine::TypeBuilder<AlphaStateAction>& type) {
        type.Field("blockInputDuringState", &AlphaStateAction::blockInputDuringState);
        type.Field("canvasGroupAlpha", &AlphaStateAction::canvasGroupAlpha);
    }

    bool HasLateUpdate() const override { return false; }

    BaseAnimatedAlphaComponent<TState>* AnimatedAlphaComponent() const { return m_Component.Get(); }
    void SetAnimatedAlphaComponent(BaseAnimatedAlphaComponent<TState>* component) { m_Component = component; }

    bool blockInputDuringState = false;
    AnimatedCanvasGroupAlpha canvasGroupAlpha;

protected:
    void OnStateStarted() override {
        if (blockInputDuringState) {
            Block(true);
        }
        canvasGroupAlpha.Init();
    }

    void OnStateStopped() override {
        if (m_Blocking) {
            Block(false);
        }
    }

    void OnStateUpdated(float t) override { canvasGroupAlpha.UpdateValue(t); }
    void OnStateLateUpdated(float /*t*/) override {}

    void OnStateCompleted() override {
        if (blockInputDuringState) {
            Block(false);
        }
        canvasGroupAlpha.SetToEndValue();
        if (m_Component) {
            m_Component->OnStateChangeCompleted();
        }
    }

private:
    /// Needs the edition's input manager.
    void Block(bool block) {
        const Engine::Edition edition = m_Component ? m_Component->GetEdition() : Engine::CreationEdition();
        InputManager::Instance(edition)->SetBlockInput(block, c_AlphaBlockCaller);
        m_Blocking = block;
    }

    Engine::Ref<BaseAnimatedAlphaComponent<TState>> m_Component;
    bool m_Blocking = false;
};

/// A state-machine component whose states fade a UI subtree, and which can call back once a requested state has
/// completed. `InitQv` binds the states and shows the default state at once. Main thread only.
template <class TState>
class BaseAnimatedAlphaComponent : public BaseStateMachineComponent<TState, AlphaStateAction<TState>> {
    using Base = BaseStateMachineComponent<TState, AlphaStateAction<TState>>;

public:
    using StateAction = AlphaStateAction<TState>;
    using StateEvent = std::function<void(TState)>;

    static void Describe(Engine::TypeBuilder<BaseAnimatedAlphaComponent>& type) {
        type.Field("defaultState", &BaseAnimatedAlphaComponent::defaultState);
        type.Method("InitQv", &BaseAnimatedAlphaComponent::InitQv);
    }

    void InitQv() {
        auto& actions = this->stateMachine.Actions;
        for (int index = 0; index < actions.Count(); ++index) {
            if (StateAction* action = actions.GetAtIndex(index).get()) {
                action->SetAnimatedAlphaComponent(this);
            }
        }
        SetState(defaultState, true);
    }

    /// Calls `onStateChangeCompleted` with the state each time a state completes, until the next request.
    void SetState(TState state, StateEvent onStateChangeCompleted, bool immediate) {
        m_OnStateChangeCompleted = std::move(onStateChangeCompleted);
        Base::SetState(state, immediate);
    }

    void SetState(TState state, bool immediate) override {
        m_OnStateChangeCompleted = nullptr;
        Base::SetState(state, immediate);
    }

    TState defaultState{};

private:
    friend class AlphaStateAction<TState>;

    void OnStateChangeCompleted() {
        if (m_OnStateChangeCompleted) {
            // A copy: the callback may make the next request, which replaces it.
            const StateEvent callback = m_OnStateChangeCompleted;
            callback(this->CurrentState());
        }
    }

    StateEvent m_OnStateChangeCompleted;
};

}  // namespace Quorvel::StateMachine
