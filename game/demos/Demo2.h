/*
 * Declares a component that owns its state machine as a plain member, together with the state type
 * that animates two properties at once. The component has to forward its own enable and update
 * events to the machine.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/animated/targets/AnimatedAnchoredPosition.h"
#include "game/animated/targets/AnimatedSizeDelta.h"
#include "game/statemachine/StateMachine.h"

namespace Quorvel::StateMachine::AnimatedDemo {

/// Moves and resizes an image between two corners (A held: top left, Z held: bottom right).
class Demo2 : public Engine::Behaviour {
public:
    enum class State : std::uint8_t { TopLeft = 0, BottomRight = 1 };

    class StateAction : public BaseStateAction {
    public:
        static void Describe(Engine::TypeBuilder<StateAction>& type);

        // Both animations run in the frame pass, so the late handler below stays empty.
        bool HasLateUpdate() const override { return false; }

        // Started, updated and completed together with `imagePosition`; a further animation needs
        // a line in each of those three handlers.
        AnimatedSizeDelta imageSize;
        AnimatedAnchoredPosition imagePosition;

    protected:
        void OnStateStarted() override;
        void OnStateStopped() override {}
        void OnStateUpdated(float t) override;
        void OnStateLateUpdated(float /*t*/) override {}
        void OnStateCompleted() override;
    };

    static void Describe(Engine::TypeBuilder<Demo2>& type);

    StateMachine<State, StateAction> stateMachine;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel::StateMachine::AnimatedDemo
