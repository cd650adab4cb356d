#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

/// One step of typing: either text, or a key that went down or repeats.
struct Keystroke {
    std::string Text;
    KeyCode Key = KeyCode::None;
};

/// What the user does in this frame. InputFeed fills it; it stays the same until the next frame begins. Positions are
/// pixels from the screen's lower left corner. Main thread only.
class Input {
public:
    /// A finger's last frame is the one in which it is Ended or Canceled.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws std::out_of_range beyond TouchCount().
    static const Touch& GetTouch(int index);
    /// While off, a finger that comes down beside another is ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// On by default: the left mouse button also makes a touch. The first finger always doubles as that button.
    static bool MouseIsFinger();
    static void SetMouseIsFinger(bool isFinger);
    /// Whether a mouse, rather than a finger, set MousePosition() last and is inside the window.
    static bool MouseHovers();
    static Vector2 MousePosition();
    /// Wheel notches in this frame; y is positive away from the user.
    static Vector2 MouseScrollDelta();
    /// Buttons are 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Held; went down in this frame; went up in this frame. False for a number that is no key.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    /// This frame's typing, in order.
    static std::span<const Keystroke> Keystrokes();

    /// The value of an axis named in content/Settings/Input.yaml, -1 to 1; "Mouse ScrollWheel" gives 0.1 a notch.
    /// An unknown name reads 0 and is reported once.
    static float GetAxis(std::string_view name);
    /// The same names as switches: whether one of their keys is held, or went down or up in this frame.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// Gamepads count from 0. The name of an empty place is empty.
    static const std::vector<std::string>& GetJoystickNames();
    static float GetGamepadAxis(int gamepad, GamepadAxis axis);

    /// In g, gravity included: (0, -1, 0) for a phone held upright.
    static Vector3 Acceleration();
};

}  // namespace Engine
