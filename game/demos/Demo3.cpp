/*
 * Moves an image between four corners, with the machine inherited from the base component instead
 * of held as a member. Every frame advances it, then looks the held keys up in a table.
 */
#include "game/demos/Demo3.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"

namespace Quorvel::StateMachine::AnimatedDemo {
namespace {

const Engine::Registered<Demo3> c_Demo3Type("Quorvel.StateMachine.AnimatedDemo.Demo3");

}  // namespace

void Demo3Action::Describe(Engine::TypeBuilder<Demo3Action>& type) {
    type.Field("imagePosition", &Demo3Action::imagePosition);
}

void Demo3::Describe(Engine::TypeBuilder<Demo3>& /*type*/) {}

void Demo3::OnEnable() {
    SetState(State::TopLeft, true);
}

void Demo3::Update() {
    UpdateQv();
    // The order of the rows is the priority: with Z and R both held, Z matches first and the
    // return skips the rest, giving `TopRight`.
    static constexpr std::array<std::pair<Engine::KeyCode, State>, 4> c_Keys{{
        {Engine::KeyCode::A, State::TopLeft},
        {Engine::KeyCode::Z, State::TopRight},
        {Engine::KeyCode::E, State::BottomLeft},
        {Engine::KeyCode::R, State::BottomRight},
    }};
    for (const auto& [key, state] : c_Keys) {
        if (Engine::Input::GetKey(key)) {
            SetState(state, false);
            return;
        }
    }
}

}  // namespace Quorvel::StateMachine::AnimatedDemo
