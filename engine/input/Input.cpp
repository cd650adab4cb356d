/*
 * Answers questions about this frame's input from the InputState that InputFeed's reports fill.
 * Mouse buttons are turned into key codes and share the key sets with the keyboard and the
 * gamepads, so one lookup serves them all. Named axes and buttons go through the process's
 * InputAxes, whose axes in turn call back into GetKey and GetGamepadAxis. Spans and references
 * returned here look into the live state, which the start of the next frame changes.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputAxes.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

constexpr float c_WheelAxisPerNotch = 0.1f;

// A negative code becomes a huge index in the cast, so the one comparison turns away numbers at
// both ends.
bool HasKey(const InputState::KeySet& keys, KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < keys.size() && keys[index];
}

// Any other button becomes None, which InputFeed never sets, so it reads as not pressed.
KeyCode MouseKey(int button) {
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                      : KeyCode::None;
}

// The stick plays no part here. An unknown name gives an axis without keys, and so false.
bool AnyKeyOfAxis(std::string_view name, bool (*test)(KeyCode)) {
    const InputAxis& axis = ProcessState<InputAxes>().Find(name);
    return std::ranges::any_of(axis.Positive, test) || std::ranges::any_of(axis.Negative, test);
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return InputState::Get().Touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

// A negative index also throws, since at() takes it as a huge one.
const Touch& Input::GetTouch(int index) {
    return InputState::Get().Touches.at(index);
}

bool Input::MultiTouchEnabled() {
    return InputState::Get().MultiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputState::Get().MultiTouch = enabled;
}

bool Input::MouseIsFinger() {
    return InputState::Get().MouseIsFinger;
}

// Looked at when a press is applied: a touch the mouse has already begun still ends with the
// button.
void Input::SetMouseIsFinger(bool isFinger) {
    InputState::Get().MouseIsFinger = isFinger;
}

bool Input::MouseHovers() {
    return InputState::Get().MouseHovers;
}

Vector2 Input::MousePosition() {
    return InputState::Get().MousePosition;
}

Vector2 Input::MouseScrollDelta() {
    return InputState::Get().Wheel;
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

bool Input::GetKey(KeyCode key) {
    return HasKey(InputState::Get().Held, key);
}

bool Input::GetKeyDown(KeyCode key) {
    return HasKey(InputState::Get().Down, key);
}

bool Input::GetKeyUp(KeyCode key) {
    return HasKey(InputState::Get().Up, key);
}

// Includes mouse and gamepad buttons, which are kept in the same set.
bool Input::AnyKey() {
    return InputState::Get().Held.any();
}

bool Input::AnyKeyDown() {
    return InputState::Get().Down.any();
}

std::span<const Keystroke> Input::Keystrokes() {
    return InputState::Get().Keystrokes;
}

float Input::GetAxis(std::string_view name) {
    // Taken before the lookup, so the settings need no such axis: two notches towards the user
    // give -0.2.
    if (name == "Mouse ScrollWheel") {
        return MouseScrollDelta().y * c_WheelAxisPerNotch;
    }
    return ProcessState<InputAxes>().Find(name).Value();
}

bool Input::GetButton(std::string_view name) {
    return AnyKeyOfAxis(name, &GetKey);
}

bool Input::GetButtonDown(std::string_view name) {
    return AnyKeyOfAxis(name, &GetKeyDown);
}

// True when one key of the axis goes up, even while another of its keys is still held.
bool Input::GetButtonUp(std::string_view name) {
    return AnyKeyOfAxis(name, &GetKeyUp);
}

const std::vector<std::string>& Input::GetJoystickNames() {
    return InputState::Get().GamepadNames;
}

float Input::GetGamepadAxis(int gamepad, GamepadAxis axis) {
    return InputState::Get().GamepadAxes.at(gamepad).at(static_cast<size_t>(axis));
}

Vector3 Input::Acceleration() {
    return InputState::Get().Acceleration;
}

}  // namespace Engine
