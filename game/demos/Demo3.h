#pragma once

#include <cstdint>

#include "game/animated/targets/AnimatedAnchoredPosition.h"
#include "game/statemachine/BaseStateMachineComponent.h"

namespace Quorvel::StateMachine::AnimatedDemo {

enum class Demo3State : std::uint8_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

/// The state of `Demo3`: moves an image to one corner.
class Demo3Action : public BaseStateAction {
public:
    static void Describe(Engine::TypeBuilder<Demo3Action>& type);

    bool HasLateUpdate() const override { return false; }

    AnimatedAnchoredPosition imagePosition;

protected:
    void OnStateStarted() override { imagePosition.Init(); }
    void OnStateStopped() override {}
    void OnStateUpdated(float t) override { imagePosition.UpdateValue(t); }
    void OnStateLateUpdated(float /*t*/) override {}
    void OnStateCompleted() override { imagePosition.SetToEndValue(); }
};

/// Moves an image to the corner of the first key held of A, Z, E and R: a machine component.
class Demo3 : public BaseStateMachineComponent<Demo3State, Demo3Action> {
public:
    using State = Demo3State;
    using StateAction = Demo3Action;

    static void Describe(Engine::TypeBuilder<Demo3>& type);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel::StateMachine::AnimatedDemo
