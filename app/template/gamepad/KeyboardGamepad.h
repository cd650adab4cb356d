#pragma once

#include "app/template/gamepad/KeyBoundGamepad.h"

namespace QBGame::Inputs {

/// The keyboard as a gamepad: bound keys, a one-frame stick pulse from the keypad's 2, 4, 6 and 8, and random motion
/// while H is held, for testing motion-driven code on a desktop.
class KeyboardGamepad : public KeyBoundGamepad {
public:
    Engine::Vector2 GetStick(Const::EHandleType handle, int playerIdx) override;
    bool HasSixAxis() override;
    Engine::Vector3 GetSixAxisAcceleration(Const::EHandleType handle, int playerIdx) override;
    Engine::Vector3 GetSixAxisAngularVelocity(Const::EHandleType handle, int playerIdx) override;
    Engine::Quaternion GetSixAxisRotation(Const::EHandleType handle, int playerIdx) override;
    Const::EGamepadType GamepadType() const override { return Const::EGamepadType::Keyboard; }
};

}  // namespace QBGame::Inputs
