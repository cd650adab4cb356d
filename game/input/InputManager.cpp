/*
 * InitQv registers the manager under its edition, builds the table and connects the screen layers
 * to the block switch. Button queries test the block before they reach the table through the input
 * member, while axis queries go there directly. A Quorvel::Axis is split into a positive and a
 * negative logical input, and its queries are built from the single-input ones.
 */
#include "game/input/InputManager.h"

#include "engine/core/object/ProcessState.h"
#include "game/input/QuorInputAxisEngine.h"
#include "game/input/QuorInputButtonEngine.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/machine/MachineInput.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<InputManager> c_InputManagerType("Quorvel.InputManager");

using Managers = Engine::PerEdition<Engine::Ref<InputManager>>;

// Triggers count from 0.8 and let go below 0.5; stick directions respond to the least tilt.
constexpr float c_TriggerEnable = 0.8f;
// The gap between the two trigger thresholds prevents flicker: at 0.6 a trigger keeps whichever
// state it had.
constexpr float c_TriggerDisable = 0.5f;
constexpr float c_StickEnable = 0.01f;
constexpr float c_StickDisable = 0.001f;

}  // namespace

void InputManager::Describe(Engine::TypeBuilder<InputManager>& /*type*/) {}

Engine::Ref<InputManager> InputManager::Instance(Engine::Edition edition) {
    return Engine::ProcessState<Managers>()[edition];
}

void InputManager::InitQv() {
    const Engine::Edition edition = GetEdition();
    // A later InitQv for the same edition replaces this entry, so Instance returns the manager
    // that ran it last.
    Engine::ProcessState<Managers>()[edition] = this;
    QuorInputs = BuildTable();
    // Both members point to one table, so a refresh through either is seen by the other. Replacing
    // just one of them would split the two.
    input.QuorInputs = QuorInputs;

    LayerHooks::SetBlockInput(edition, this,
                              [this](bool block, const std::string& reason) { SetBlockInput(block, reason); });
    // The keyboard, the pop-ups and the screens that poll the layer ask through the same hooks.
    LayerHooks::SetInputQueries(
        edition, this, [this](InputId id) { return IsPressed(id); }, [this] { return GetBlockInput(); });
    if (edition == Engine::Edition::ZR2024) {
        // The 2024 state graphs ask whoever is the registered manager at the time.
        ZR2024::MachineInput::SetQueries({
            .IsPressed =
                [](InputId id) {
                    // With no registered manager this query and the next answer false.
                    const Engine::Ref<InputManager> manager = Instance(Engine::Edition::ZR2024);
                    return manager && manager->IsPressed(id);
                },
            .IsHeld =
                [](InputId id) {
                    const Engine::Ref<InputManager> manager = Instance(Engine::Edition::ZR2024);
                    return manager && manager->GetKey(id);
                },
        });
    }
}

std::shared_ptr<Input::Entries> InputManager::BuildTable() const {
    using Engine::KeyCode;
    const Engine::Edition edition = GetEdition();
    auto table = std::make_shared<Input::Entries>();
    const auto button = [&](InputId id, std::vector<KeyCode> keys) {
        table->push_back(std::make_shared<QuorInputButtonEngine>(id, edition, std::move(keys)));
    };
    const auto axis = [&](InputId id, const char* name, bool invert, float enable, float disable) {
        table->push_back(std::make_shared<QuorInputAxisEngine>(id, edition, name, invert, enable, disable));
    };
    button(InputId::Validate, {KeyCode::Return, KeyCode::JoystickButton0});
    button(InputId::Back, {KeyCode::Escape, KeyCode::JoystickButton1});
    button(InputId::Square, {KeyCode::S, KeyCode::JoystickButton2});
    button(InputId::Triangle, {KeyCode::I, KeyCode::JoystickButton3});
    button(InputId::Options, {KeyCode::O, KeyCode::JoystickButton7});
    button(InputId::R1, {KeyCode::R, KeyCode::JoystickButton5});
    // R2 has two entries, this key and the trigger axis below, and so has L2. A button query
    // accepts either entry, and an axis query takes the larger value.
    button(InputId::R2, {KeyCode::T});
    button(InputId::L1, {KeyCode::L, KeyCode::JoystickButton4});
    button(InputId::L2, {KeyCode::M});
    axis(InputId::R2, "R2", false, c_TriggerEnable, c_TriggerDisable);
    axis(InputId::L2, "L2XB", false, c_TriggerEnable, c_TriggerDisable);
    // Each stick axis feeds two entries, one of them inverted, so that opposite directions become
    // separate logical inputs.
    axis(InputId::Up, "Vertical", false, c_StickEnable, c_StickDisable);
    axis(InputId::Down, "Vertical", true, c_StickEnable, c_StickDisable);
    axis(InputId::Right, "Horizontal", false, c_StickEnable, c_StickDisable);
    axis(InputId::Left, "Horizontal", true, c_StickEnable, c_StickDisable);
    axis(InputId::UpR, "VerticalR", false, c_StickEnable, c_StickDisable);
    axis(InputId::DownR, "VerticalR", true, c_StickEnable, c_StickDisable);
    axis(InputId::RightR, "HorizontalR", false, c_StickEnable, c_StickDisable);
    axis(InputId::LeftR, "HorizontalR", true, c_StickEnable, c_StickDisable);
    button(InputId::P, {KeyCode::P});
    button(InputId::U, {KeyCode::U});
    return table;
}

void InputManager::UpdateQv() {
    input.UpdateQv();
}

// The block is a plain flag, not a count: after two blocking calls a single release unblocks. The
// flag starts true without passing through here, so the event system's own switch is first set by
// the first call.
void InputManager::SetBlockInput(bool value, const std::string& /*From*/) {
    blockInput = value;
    // Sent even when the value has not changed, so an event system that was absent at an earlier
    // call gets the state at the next one.
    SendNavigationEvents(!value);
}

void InputManager::SendNavigationEvents(bool value) {
    // The running edition's event system: the 2024 line has a game manager of its own.
    Engine::Ref<Engine::EventSystem> events;
    if (GetEdition() == Engine::Edition::ZR2024) {
        if (const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance()) {
            events = manager->EventSystem();
        }
    } else if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        events = manager->EventSystem();
    }
    // Without a game manager or an event system nothing is sent, and only blockInput holds the
    // state.
    if (events) {
        events->SetSendNavigationEvents(value);
    }
}

// This tests the manager's own flag, and Input::IsPressed then tests that of the manager
// registered for its edition. If the two managers differ, both must be unblocked.
bool InputManager::IsPressed(InputId id) const {
    return !blockInput && input.IsPressed(id);
}

bool InputManager::GetKey(InputId id) const {
    return !blockInput && input.GetKey(id);
}

// A release that falls within a block is answered with false and not remembered here for later.
bool InputManager::GetKeyUp(InputId id) const {
    return !blockInput && input.GetKeyUp(id);
}

float InputManager::GetAxis(InputId id) const {
    return input.GetAxis(id);
}

// With the positive input at 0 and the negative at 0.6 the result is -0.6; equal values cancel to
// 0.
float InputManager::GetAxis(InputId positive, InputId negative) const {
    return GetAxis(positive) - GetAxis(negative);
}

float InputManager::GetAxis(Quorvel::Axis axis) const {
    const auto pair = AxisInputs(axis);
    // A value outside the enumeration has no pair and reads as 0, just like a centred axis.
    return pair ? GetAxis(pair->first, pair->second) : 0.0f;
}

bool InputManager::IsPressed(Quorvel::Axis axis) const {
    const auto pair = AxisInputs(axis);
    // The pair has to be tested before it is dereferenced below. The block is tested again by each
    // single-input query, so here it only spares those calls.
    if (blockInput || !pair) {
        return false;
    }
    return IsPressed(pair->first) || IsPressed(pair->second);
}

bool InputManager::GetKeyUp(Quorvel::Axis axis) const {
    const auto pair = AxisInputs(axis);
    if (blockInput || !pair) {
        return false;
    }
    // One direction is enough: letting go of Left is reported even while Right stays held.
    return GetKeyUp(pair->first) || GetKeyUp(pair->second);
}

}  // namespace Quorvel
