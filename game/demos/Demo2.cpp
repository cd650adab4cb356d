/*
 * Drives an image's size and position together through one state machine. Each state hands the
 * same progress value to both animations, and the component advances the machine before it looks
 * at the keys.
 */
#include "game/demos/Demo2.h"

#include "engine/input/Input.h"

namespace Quorvel::StateMachine::AnimatedDemo {
namespace {

const Engine::Registered<Demo2> c_Demo2Type("Quorvel.StateMachine.AnimatedDemo.Demo2");

}  // namespace

void Demo2::StateAction::Describe(Engine::TypeBuilder<StateAction>& type) {
    type.Field("imageSize", &StateAction::imageSize);
    type.Field("imagePosition", &StateAction::imagePosition);
}

void Demo2::StateAction::OnStateStarted() {
    imageSize.Init();
    imagePosition.Init();
}

void Demo2::StateAction::OnStateUpdated(float t) {
    imageSize.UpdateValue(t);
    imagePosition.UpdateValue(t);
}

// Writes both end values outright, so the final placement does not depend on the last `t` passed
// to the update.
void Demo2::StateAction::OnStateCompleted() {
    imageSize.SetToEndValue();
    imagePosition.SetToEndValue();
}

void Demo2::Describe(Engine::TypeBuilder<Demo2>& type) {
    type.Field("stateMachine", &Demo2::stateMachine);
}

void Demo2::OnEnable() {
    stateMachine.SetState(State::TopLeft, true);
}

void Demo2::Update() {
    // Runs before the key test, so a state chosen in this frame gets its first update from here in
    // the next one.
    stateMachine.UpdateState();
    if (Engine::Input::GetKey(Engine::KeyCode::A)) {
        stateMachine.SetState(State::TopLeft, false);
    } else if (Engine::Input::GetKey(Engine::KeyCode::Z)) {
        stateMachine.SetState(State::BottomRight, false);
    }
}

}  // namespace Quorvel::StateMachine::AnimatedDemo
