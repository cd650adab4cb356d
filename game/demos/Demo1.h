#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/animated/targets/AnimatedSizeDelta.h"
#include "game/statemachine/StateMachine.h"

namespace Quorvel::StateMachine::AnimatedDemo {

/// Shows an image growing in (A held) and shrinking away (Z held): a state machine embedded in a component.
class Demo1 : public Engine::Behaviour {
public:
    enum class State : std::uint8_t { Show = 0, Hide = 1 };

    class StateAction : public BaseStateAction {
    public:
        static void Describe(Engine::TypeBuilder<StateAction>& type);

        bool HasLateUpdate() const override { return false; }

        AnimatedSizeDelta imageSize;

    protected:
        void OnStateStarted() override { imageSize.Init(); }
        void OnStateStopped() override {}
        void OnStateUpdated(float t) override { imageSize.UpdateValue(t); }
        void OnStateLateUpdated(float /*t*/) override {}
        void OnStateCompleted() override { imageSize.SetToEndValue(); }
    };

    static void Describe(Engine::TypeBuilder<Demo1>& type);

    StateMachine<State, StateAction> stateMachine;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel::StateMachine::AnimatedDemo
