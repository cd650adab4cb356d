/*
 * Translates SDL events into InputFeed reports. Translate picks a path by event type: mouse and
 * touch positions pass through ToScreen, keys through ToKeyCode, and gamepad events through the
 * slots of m_Gamepads, whose index is the gamepad number that InputFeed is given. A slot is filled
 * when a device is added and emptied when it is removed. OpenDevices starts the gamepad and sensor
 * subsystems, and the destructor stops them only if it ran.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

#include "engine/input/InputFeed.h"

namespace Engine {

namespace {

constexpr Uint32 c_InputSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// Keys that ToKeyCode cannot reach by counting. Keypad0 is among them because SDL places it after
// SDLK_KP_9, not before SDLK_KP_1.
constexpr std::pair<SDL_Keycode, KeyCode> c_SpecialKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RGUI, KeyCode::RightCommand},
    {SDLK_LGUI, KeyCode::LeftCommand},
    {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},
    {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_AC_BACK, KeyCode::Escape},
};

constexpr std::pair<int, GamepadButton> c_GamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
};

KeyCode KeyAfter(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Codes up to SDLK_DELETE (127) are ASCII and are cast directly, so KeyCode must use the same
// numbers there: SDLK_a is 97 in both. A character beyond them, such as é (233), is found nowhere
// below and becomes None, which Translate drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key <= SDLK_DELETE) {
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Counts along both enums, which must run without gaps: SDLK_F3 lies 2 after SDLK_F1 and
        // so gives the code 2 after KeyCode::F1.
        return KeyAfter(KeyCode::F1, key - SDLK_F1);
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return KeyAfter(KeyCode::Keypad1, key - SDLK_KP_1);
    }
    for (const auto& [symbol, code] : c_SpecialKeys) {
        if (symbol == key) {
            return code;
        }
    }
    return KeyCode::None;
}

}  // namespace

InputTranslator::InputTranslator(SDL_Window& window) : m_Window(window) {}

InputTranslator::~InputTranslator() {
    // SDL counts the starts of each subsystem, so stopping ones that were not started here could
    // take them from another user.
    if (m_DevicesOpen) {
        // Closes the gamepads and the accelerometer too.
        SDL_QuitSubSystem(c_InputSubsystems);
    }
}

void InputTranslator::OpenDevices() {
    // The flag is set before the work, so a second call returns at once and the subsystems are
    // started once, to match the single stop in the destructor.
    if (std::exchange(m_DevicesOpen, true)) {
        return;
    }
    // A failure only means that there will be no gamepads or sensors.
    SDL_InitSubSystem(c_InputSubsystems);
    // Takes the first accelerometer that opens. One that fails to open leaves the pointer null,
    // and the search goes on.
    for (int sensor = 0; sensor < SDL_NumSensors() && !m_Accelerometer; ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL) {
            m_Accelerometer = SDL_SensorOpen(sensor);
        }
    }
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::MouseWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on as
            // further presses.
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
                InputFeed::Key(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            InputFeed::Text(event.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            TranslateGamepad(event);
            break;
        // Dividing by negative gravity gives units of g along the pull: a phone lying on its back
        // reads about +9.81 on z and is reported as about -1.
        case SDL_SENSORUPDATE:
            // The sensor reports the force that holds the phone up, in m/s².
            InputFeed::Acceleration(Vector3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                    -SDL_STANDARD_GRAVITY);
            break;
        default:
            break;
    }
}

void InputTranslator::TranslateMouse(const SDL_Event& event) const {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Motion and button events keep their coordinates in different members of the union, so the
    // type must be known before either is read.
    const Vector2 point = moved ? Vector2(event.motion.x, event.motion.y) : Vector2(event.button.x, event.button.y);
    Vector2Int size{};
    SDL_GetWindowSize(&m_Window, &size.x, &size.y);
    // The half aims at the middle of a window unit: in a window 100 wide, 0 becomes 0.005 and 99
    // becomes 0.995. The move is reported before the button, so that a press happens where the
    // pointer is now.
    InputFeed::MouseMove(ToScreen((point + 0.5f) / Vector2(size)));
    if (moved) {
        return;
    }
    // The place in this array is the button number reported: left 0, right 1, middle 2. SDL itself
    // counts left 1, middle 2, right 3. Other buttons report only the position.
    constexpr std::array<Uint8, 3> buttons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    if (const auto button = std::ranges::find(buttons, event.button.button); button != buttons.end()) {
        InputFeed::MouseButton(static_cast<int>(button - buttons.begin()), event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void InputTranslator::TranslateFinger(const SDL_Event& event) const {
    // A laptop's touch pad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL already gives touch positions as fractions of the window, so the window's size is not
    // needed as it is for the mouse.
    const Vector2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::FingerDown(event.tfinger.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::FingerMove(event.tfinger.fingerId, position);
    } else {
        InputFeed::FingerUp(event.tfinger.fingerId, position);
    }
}

// Here the event's number is a device index, while in the other gamepad events it is an instance
// id. The gamepad takes the first empty slot and the others keep their numbers; with no slot empty
// it is ignored. A failed opening stores null, which leaves the slot free.
void InputTranslator::OpenGamepad(int device) {
    const auto place = std::ranges::find(m_Gamepads, nullptr);
    if (place == m_Gamepads.end()) {
        return;
    }
    *place = SDL_GameControllerOpen(device);
    if (*place) {
        const char* name = SDL_GameControllerName(*place);
        InputFeed::GamepadName(static_cast<int>(place - m_Gamepads.begin()), name ? name : "Gamepad");
    }
}

void InputTranslator::TranslateGamepad(const SDL_Event& event) {
    // All gamepad events begin with the same fields.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
    // An unknown id gives a null controller, which the search would match to an empty slot; hence
    // the separate test for null.
    const auto place = std::ranges::find(m_Gamepads, controller);
    if (!controller || place == m_Gamepads.end()) {
        return;
    }
    const int gamepad = static_cast<int>(place - m_Gamepads.begin());
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(std::exchange(*place, nullptr));
        InputFeed::GamepadName(gamepad, "");
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // The cast needs GamepadAxis to number the axes as SDL does.
        const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
        // SDL's range is lopsided: 32767 becomes 1, but -32768 would fall just below -1 and is
        // held there.
        const float value = std::max(event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
        // SDL counts a stick pushed down as positive. Only the two vertical stick axes are turned
        // round, so up is positive; the others keep their sign.
        const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
        InputFeed::GamepadMove(gamepad, axis, pointsDown ? -value : value);
    } else {
        // A button that the table lacks is not reported.
        for (const auto& [number, button] : c_GamepadButtons) {
            if (number == event.cbutton.button) {
                InputFeed::GamepadPress(gamepad, button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
        }
    }
}

// The drawable size can exceed the window's size on a dense display, which is why positions arrive
// as fractions. In a drawable 1000 pixels high, 0.25 from the top becomes 750 from the bottom.
Vector2 InputTranslator::ToScreen(Vector2 fraction) const {
    Vector2Int pixels{};
    SDL_GL_GetDrawableSize(&m_Window, &pixels.x, &pixels.y);
    return Vector2(fraction.x, 1.0f - fraction.y) * Vector2(pixels);
}

}  // namespace Engine
