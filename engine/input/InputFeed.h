#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// Where the window and the test driver report what the user does. Reports wait in order until a frame begins and shows
/// them through Input. A press and its release never share a frame, so that a quick tap is seen whole. Positions are
/// pixels of the drawn screen, from its lower left corner. Main thread only.
class InputFeed {
public:
    /// Whether reports still wait for a later frame.
    static bool HasPendingReports();

    /// `contact` is any number that tells this finger from the others while it is down.
    static void FingerDown(int64_t contact, Vector2 position);
    static void FingerMove(int64_t contact, Vector2 position);
    static void FingerUp(int64_t contact, Vector2 position);

    static void MouseMove(Vector2 position);
    /// Buttons are 0 left, 1 right, 2 middle.
    static void MouseButton(int button, bool down);
    static void MouseWheel(Vector2 notches);
    static void MouseLeave();

    /// Report auto-repeats too: they reach Input::Keystrokes() only.
    static void Key(KeyCode key, bool down);
    static void Text(std::string utf8);

    /// Gamepads count from 0. An empty name reports that the gamepad was unplugged.
    static void GamepadName(int gamepad, std::string name);
    static void GamepadPress(int gamepad, GamepadButton button, bool down);
    static void GamepadMove(int gamepad, GamepadAxis axis, float value);

    static void Acceleration(Vector3 acceleration);

    /// For a window that lost the focus: cancels the touches and releases all that is held.
    static void ReleaseAll();
};

}  // namespace Engine
