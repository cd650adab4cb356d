#include "engine/platform/InputTranslator.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/support/base/EnvironmentOverride.h"
#include "tests/support/base/VectorMatchers.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using Testing::IsNear;

constexpr Vector2Int c_WindowSize{540, 1170};

/// A window of SDL's dummy driver, which needs no display, with a translator over it. The test builds SDL's events,
/// or has SDL make them from a virtual gamepad, and reads what arrives in Input.
class InputTranslatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_Window = SDL_CreateWindow("Input", 0, 0, c_WindowSize.x, c_WindowSize.y, 0);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Translator = std::make_unique<InputTranslator>(*m_Window);
        // As the window does once its first frame is shown.
        m_Translator->OpenDevices();
    }

    void TearDown() override {
        // The translator's end closes the gamepads and takes the virtual ones away with SDL's joystick subsystem.
        m_Translator.reset();
        if (m_Window) {
            SDL_DestroyWindow(m_Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_MOUSE_TOUCH_EVENTS);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    void Send(const SDL_Event& event) { m_Translator->Translate(event); }

    /// Hands what SDL has queued to the translator, as the window does.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Send(event);
        }
    }

    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event MouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }

    static SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        return event;
    }

    /// A virtual game controller with every button and axis; gives its instance.
    static SDL_JoystickID AttachGamepad(const char* name) {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = name;
        const int device = SDL_JoystickAttachVirtualEx(&description);
        EXPECT_GE(device, 0) << SDL_GetError();
        return SDL_JoystickGetDeviceInstanceID(device);
    }

    /// The virtual gamepad's buttons and axes are numbered as a game controller's, once the translator opened it.
    static SDL_Joystick* OpenedGamepad(SDL_JoystickID gamepad) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(gamepad);
        EXPECT_NE(joystick, nullptr) << "the translator did not open the gamepad";
        return joystick;
    }

    static void DetachGamepad(SDL_JoystickID gamepad) {
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == gamepad) {
                SDL_JoystickDetachVirtual(device);
                return;
            }
        }
        ADD_FAILURE() << "no gamepad " << gamepad;
    }

    static bool GamepadHolds(int gamepad, GamepadButton button) {
        return Input::GetKey(JoystickKey(gamepad, static_cast<int>(button)));
    }

    static std::string GamepadName(int gamepad) {
        const auto& names = Input::GetJoystickNames();
        return gamepad < std::ssize(names) ? names[gamepad] : "";
    }

private:
    Testing::EnvironmentOverride m_Driver{"SDL_VIDEODRIVER", "dummy"};
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<InputTranslator> m_Translator;
};

TEST_F(InputTranslatorTest, TheLeftMouseButtonIsOneFingerAtThePixelsMiddleCountedFromTheBottom) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(10.5f, 1149.5f));

    Send(MouseMotion(100, 200));
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(100.5f, 969.5f));

    Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200));
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    // The other buttons are only buttons; the corner pixels stay inside the screen.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, c_WindowSize.x - 1, c_WindowSize.y - 1));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, c_WindowSize.x - 1, c_WindowSize.y - 1));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.0f;
    Send(wheel);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector2(539.5f, 0.5f)));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f, -2.0f));
}

TEST_F(InputTranslatorTest, FingersOfATouchScreenArriveEachWithItsOwnPlace) {
    // SDL registers a real touch screen for the mouse's own touches; the dummy driver has no other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ASSERT_EQ(SDL_GetTouchDeviceType(SDL_MOUSE_TOUCHID), SDL_TOUCH_DEVICE_DIRECT);

    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 7, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 9, 0.5f, 0.5f));
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_THAT(Input::GetTouch(0).Position, IsNear(Vector2(135.0f, 292.5f)));
    EXPECT_THAT(Input::GetTouch(1).Position, IsNear(Vector2(270.0f, 585.0f)));

    Send(Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 7, 0.3f, 0.7f));
    Send(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 9, 0.5f, 0.5f));
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_THAT(Input::GetTouch(0).Position, IsNear(Vector2(162.0f, 351.0f)));
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Ended);

    Send(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 7, 0.3f, 0.7f));
    Step();
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    // A device that SDL does not know as a screen (a touch pad moves the mouse instead) touches nothing.
    const SDL_TouchID unknown = 4242;
    ASSERT_NE(SDL_GetTouchDeviceType(unknown), SDL_TOUCH_DEVICE_DIRECT);
    Send(Finger(SDL_FINGERDOWN, unknown, 1, 0.5f, 0.5f));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTranslatorTest, TheKeysThatTheAppReadsArriveAsTheirKeyCodes) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_a, KeyCode::A},
        {SDLK_s, KeyCode::S},
        {SDLK_u, KeyCode::U},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_LSHIFT, KeyCode::LeftShift},
    };
    for (const auto& [symbol, code] : cases) {
        SCOPED_TRACE(SDL_GetKeyName(symbol));
        Send(Key(SDL_KEYDOWN, symbol));
        Step();
        EXPECT_TRUE(Input::GetKeyDown(code));
        Send(Key(SDL_KEYUP, symbol));
        Step();
        EXPECT_TRUE(Input::GetKeyUp(code));
        EXPECT_FALSE(Input::AnyKey());
    }

    Send(Key(SDL_KEYDOWN, SDLK_AUDIOPLAY));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Zoé", sizeof(text.text.text));
    Send(text);
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    ASSERT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_EQ(Input::Keystrokes()[0].Text, "Zoé");
}

TEST_F(InputTranslatorTest, AVirtualGamepadsButtonsAndAxesArriveUntilItIsRemoved) {
    // The dummy window never has the keyboard focus, without which SDL keeps a gamepad's events back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const SDL_JoystickID first = AttachGamepad("Singer pad");
    const SDL_JoystickID second = AttachGamepad("Other pad");
    Pump();
    Step();
    EXPECT_EQ(GamepadName(0), "Singer pad");
    EXPECT_EQ(GamepadName(1), "Other pad");

    SDL_Joystick* pad = OpenedGamepad(first);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 2);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    SDL_Joystick* other = OpenedGamepad(second);
    ASSERT_NE(other, nullptr);
    SDL_JoystickSetVirtualButton(other, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Pump();
    Step();
    EXPECT_TRUE(GamepadHolds(0, GamepadButton::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_TRUE(GamepadHolds(0, GamepadButton::DPadRight));
    EXPECT_FALSE(GamepadHolds(0, GamepadButton::B));
    EXPECT_TRUE(GamepadHolds(1, GamepadButton::B));
    // Up is positive, as on the screen; a trigger at rest reads 0.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftY), 1.0f);
    EXPECT_NEAR(Input::GetGamepadAxis(0, GamepadAxis::LeftX), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::RightTrigger), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftTrigger), 0.0f);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_RELEASED);
    Pump();
    Step();
    EXPECT_FALSE(GamepadHolds(0, GamepadButton::DPadRight));

    DetachGamepad(first);
    Pump();
    Step();
    EXPECT_EQ(GamepadName(0), "");
    EXPECT_FALSE(GamepadHolds(0, GamepadButton::A));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftY), 0.0f);
    EXPECT_EQ(GamepadName(1), "Other pad");
    EXPECT_TRUE(GamepadHolds(1, GamepadButton::B));

    // A late event of the removed gamepad reaches nothing.
    SDL_Event late{};
    late.type = SDL_CONTROLLERBUTTONDOWN;
    late.cbutton.which = first;
    late.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    Send(late);
    Step();
    EXPECT_FALSE(GamepadHolds(0, GamepadButton::Y));
    EXPECT_FALSE(GamepadHolds(1, GamepadButton::Y));

    // The next gamepad takes the free place.
    AttachGamepad("Third pad");
    Pump();
    Step();
    EXPECT_EQ(GamepadName(0), "Third pad");
}

TEST_F(InputTranslatorTest, TheAccelerometerIsReadInGWithTheForceThatHoldsThePhoneUp) {
    // SDL has no accelerometer on this system and no virtual one, so the test builds the sensor's events.
    EXPECT_EQ(SDL_NumSensors(), 0);
    const std::pair<Vector3, Vector3> cases[] = {
        {{0.0f, SDL_STANDARD_GRAVITY, 0.0f}, {0.0f, -1.0f, 0.0f}},  // held upright
        {{0.0f, 0.0f, SDL_STANDARD_GRAVITY}, {0.0f, 0.0f, -1.0f}},  // face up on a table
        {{-SDL_STANDARD_GRAVITY / 2, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
    };
    for (const auto& [reported, expected] : cases) {
        SDL_Event event{};
        event.type = SDL_SENSORUPDATE;
        event.sensor.data[0] = reported.x;
        event.sensor.data[1] = reported.y;
        event.sensor.data[2] = reported.z;
        Send(event);
        Step();
        EXPECT_THAT(Input::Acceleration(), IsNear(expected));
    }
}

}  // namespace
}  // namespace Engine
