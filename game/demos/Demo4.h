#pragma once

#include <cstdint>

#include "game/animated/targets/AnimatedGraphicColor.h"
#include "game/animated/targets/AnimatedTransformFollow.h"
#include "game/statemachine/BaseStateMachineComponent.h"

namespace Quorvel::StateMachine::AnimatedDemo {

enum class Demo4State : std::uint8_t { Left = 0, Right = 1 };

/// The state of `Demo4`: recolours an image in the frame pass and draws it after a target in the late pass.
class Demo4Action : public BaseStateAction {
public:
    static void Describe(Engine::TypeBuilder<Demo4Action>& type);

    bool HasLateUpdate() const override { return true; }

    AnimatedGraphicColor imageColor;
    AnimatedTransformFollow imageFollow;

protected:
    void OnStateStarted() override;
    void OnStateStopped() override {}
    void OnStateUpdated(float t) override { imageColor.UpdateValue(t); }
    void OnStateLateUpdated(float t) override { imageFollow.UpdateValue(t); }
    void OnStateCompleted() override;
};

/// Sends an image after the left (A held) or the right target (Z held), recolouring it on the way.
class Demo4 : public BaseStateMachineComponent<Demo4State, Demo4Action> {
public:
    using State = Demo4State;
    using StateAction = Demo4Action;

    static void Describe(Engine::TypeBuilder<Demo4>& type);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { LateUpdateQv(); }
};

}  // namespace Quorvel::StateMachine::AnimatedDemo
