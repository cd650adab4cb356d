#pragma once

namespace Engine {

/// The button numbers behind KeyCode::JoystickButtonN.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
};

/// Sticks read -1 to 1, right and up positive; triggers 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace Engine
