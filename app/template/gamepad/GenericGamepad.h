#pragma once

#include "app/template/gamepad/KeyBoundGamepad.h"

namespace QBGame::Inputs {

/// A joystick: its bound buttons, and the left stick from the input axes "Horizontal" and "Vertical".
class GenericGamepad : public KeyBoundGamepad {
public:
    Engine::Vector2 GetStick(Const::EHandleType handle, int playerIdx) override;
    Const::EGamepadType GamepadType() const override { return Const::EGamepadType::Generic; }
};

}  // namespace QBGame::Inputs
