/*
 * Runs a two-state machine from the keyboard: enabling the component selects `Show`, and each
 * frame advances the machine before reading the keys.
 */
#include "game/demos/Demo1.h"

#include "engine/input/Input.h"

namespace Quorvel::StateMachine::AnimatedDemo {
namespace {

const Engine::Registered<Demo1> c_Demo1Type("Quorvel.StateMachine.AnimatedDemo.Demo1");

}  // namespace

void Demo1::StateAction::Describe(Engine::TypeBuilder<StateAction>& type) {
    type.Field("imageSize", &StateAction::imageSize);
}

void Demo1::Describe(Engine::TypeBuilder<Demo1>& type) {
    type.Field("stateMachine", &Demo1::stateMachine);
}

void Demo1::OnEnable() {
    stateMachine.SetState(State::Show, true);
}

void Demo1::Update() {
    stateMachine.UpdateState();
    // `GetKey` stays true while the key is down, so `SetState` is called on every held frame. A
    // wins when both keys are held.
    if (Engine::Input::GetKey(Engine::KeyCode::A)) {
        stateMachine.SetState(State::Show, false);
    } else if (Engine::Input::GetKey(Engine::KeyCode::Z)) {
        stateMachine.SetState(State::Hide, false);
    }
}

}  // namespace Quorvel::StateMachine::AnimatedDemo
