/*
 * Answers a button query with the state of its bound key; names become key codes once, at binding
 * time.
 */
#include "app/template/gamepad/KeyBoundGamepad.h"

namespace QBGame::Inputs {

Const::EButtonState KeyBoundGamepad::GetButton(EGamepadButton button, Const::EHandleType, int) {
    return ConvertKeyCode(Binding(button));
}

void KeyBoundGamepad::ConvertButton(EGamepadButton button, std::string_view binding) {
    // An unknown name replaces the earlier binding with None.
    m_Buttons[static_cast<size_t>(button)] = Engine::KeyCodeFromName(binding).value_or(Engine::KeyCode::None);
}

}  // namespace QBGame::Inputs
