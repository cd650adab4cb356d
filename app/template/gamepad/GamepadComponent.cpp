/*
 * Gives input sources their common base: key binding at Initialize, neutral answers for readings a
 * source lacks, and the state of one engine key. Initialize fetches the row for the virtual
 * GamepadType and hands each text to the virtual ConvertButton, where a derived source can keep
 * its key. Such a source can then answer GetButton through ConvertKeyCode.
 */
#include "app/template/gamepad/GamepadComponent.h"

#include <array>
#include <optional>

#include "app/template/host/TemplateHost.h"
#include "engine/input/Input.h"

namespace QBGame::Inputs {
namespace {

using Const::EGamepadButton;

// The order in which the sheet's columns are bound.
constexpr std::array<EGamepadButton, 12> c_BindingOrder = {
    EGamepadButton::Left, EGamepadButton::Right, EGamepadButton::Up,    EGamepadButton::Down,
    EGamepadButton::A,    EGamepadButton::B,     EGamepadButton::X,     EGamepadButton::Y,
    EGamepadButton::L,    EGamepadButton::R,     EGamepadButton::Start, EGamepadButton::Select};

// Without the shell's sheet a desktop keeps playable keys, in EGamepadButton order. The directions stay unbound: the
// arrows and the pad's cross already drive the input axes, and so the sticks, which a button would move a second time.
const TemplateGamepadBindings c_KeyboardDefaults{
    {"", "", "", "", "Return", "Escape", "X", "Y", "Space", "Tab", "Q", "E"}};
// The position in the list selects the button, so the joystick numbers need not ascend: the last
// four entries use 7, 6, 4 and 5.
const TemplateGamepadBindings c_GenericDefaults{{"", "", "", "", "JoystickButton0", "JoystickButton1",
                                                 "JoystickButton2", "JoystickButton3", "JoystickButton7",
                                                 "JoystickButton6", "JoystickButton4", "JoystickButton5"}};

// Once the host supplies a callback, its answer stands for every type and the default tables are
// not consulted. Without one, a type other than Keyboard or Generic has no row and binds nothing.
std::optional<TemplateGamepadBindings> BindingsOf(Const::EGamepadType type) {
    if (TemplateHost::Get().GamepadBindings) {
        return TemplateHost::Get().GamepadBindings(static_cast<int>(type));
    }
    switch (type) {
        case Const::EGamepadType::Keyboard:
            return c_KeyboardDefaults;
        case Const::EGamepadType::Generic:
            return c_GenericDefaults;
        default:
            return std::nullopt;
    }
}

}  // namespace

void GamepadComponent::Initialize() {
    ZADidaz::QBObject::Initialize();
    const std::optional<TemplateGamepadBindings> bindings = BindingsOf(GamepadType());
    if (!bindings) {
        return;
    }
    for (const EGamepadButton button : c_BindingOrder) {
        // Indexed by the button's enum value, not by its place in c_BindingOrder; empty texts are
        // passed on too.
        ConvertButton(button, bindings->Buttons[static_cast<size_t>(button)]);
    }
}

Const::EButtonState GamepadComponent::GetButton(EGamepadButton, Const::EHandleType, int) {
    return Const::EButtonState::Released;
}

Engine::Vector2 GamepadComponent::GetStick(Const::EHandleType, int) {
    return {};
}

Engine::Vector3 GamepadComponent::GetSixAxisAcceleration(Const::EHandleType, int) {
    return {};
}

Engine::Vector3 GamepadComponent::GetSixAxisAngularVelocity(Const::EHandleType, int) {
    return {};
}

Engine::Quaternion GamepadComponent::GetSixAxisRotation(Const::EHandleType, int) {
    return {1.0f, 0.0f, 0.0f, 0.0f};
}

// Black here and white for the sub colour equal what GamepadController answers when it has no
// source, so change them together.
Engine::Color GamepadComponent::GetMainColor(Const::EHandleType, int) {
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

Engine::Color GamepadComponent::GetSubColor(Const::EHandleType, int) {
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Does nothing, so that a source without buttons can still run Initialize.
void GamepadComponent::ConvertButton(EGamepadButton, std::string_view) {}

Const::EButtonState GamepadComponent::ConvertKeyCode(Engine::KeyCode key) {
    if (key == Engine::KeyCode::None) {
        return Const::EButtonState::Released;
    }
    // The edges are tested before the held state: a key that went down in this frame and is also
    // held must read OnPress, not Pressed.
    if (Engine::Input::GetKeyDown(key)) {
        return Const::EButtonState::OnPress;
    }
    if (Engine::Input::GetKeyUp(key)) {
        return Const::EButtonState::OnRelease;
    }
    return Engine::Input::GetKey(key) ? Const::EButtonState::Pressed : Const::EButtonState::Released;
}

}  // namespace QBGame::Inputs
