/*
 * Holds one key per button in a table that ConvertButton fills and GetButton reads, leaving the
 * stick to derived classes.
 */
#pragma once

#include <array>

#include "app/template/gamepad/GamepadComponent.h"

namespace QBGame::Inputs {

/// The base of the sources that read bound keys.
class KeyBoundGamepad : public GamepadComponent {
public:
    Const::EButtonState GetButton(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx) override;
    void ConvertButton(Const::EGamepadButton button, std::string_view binding) override;

    // The index is not checked: the button must be below Count, which is one past the end.
    Engine::KeyCode Binding(Const::EGamepadButton button) const { return m_Buttons[static_cast<size_t>(button)]; }

private:
    std::array<Engine::KeyCode, static_cast<size_t>(Const::EGamepadButton::Count)> m_Buttons{};
};

}  // namespace QBGame::Inputs
