/*
 * Switches between two targets by key, with each state recolouring in the frame pass and following
 * in the late pass.
 */
#include "game/demos/Demo4.h"

#include "engine/input/Input.h"

namespace Quorvel::StateMachine::AnimatedDemo {
namespace {

const Engine::Registered<Demo4> c_Demo4Type("Quorvel.StateMachine.AnimatedDemo.Demo4");

}  // namespace

void Demo4Action::Describe(Engine::TypeBuilder<Demo4Action>& type) {
    type.Field("imageColor", &Demo4Action::imageColor);
    type.Field("imageFollow", &Demo4Action::imageFollow);
}

// Both animations are prepared here, although they are updated in different passes.
void Demo4Action::OnStateStarted() {
    imageColor.Init();
    imageFollow.Init();
}

// Completion sets both end values at once, whichever pass each animation normally runs in.
void Demo4Action::OnStateCompleted() {
    imageColor.SetToEndValue();
    imageFollow.SetToEndValue();
}

void Demo4::Describe(Engine::TypeBuilder<Demo4>& /*type*/) {}

void Demo4::OnEnable() {
    SetState(State::Left, true);
}

void Demo4::Update() {
    UpdateQv();
    if (Engine::Input::GetKey(Engine::KeyCode::A)) {
        SetState(State::Left, false);
    } else if (Engine::Input::GetKey(Engine::KeyCode::Z)) {
        SetState(State::Right, false);
    }
}

}  // namespace Quorvel::StateMachine::AnimatedDemo
