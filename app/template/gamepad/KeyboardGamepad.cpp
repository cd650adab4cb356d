/*
 * Plays a gamepad from the keyboard: keypad presses become a stick pulse, and a held key switches
 * on motion values drawn at random.
 */
#include "app/template/gamepad/KeyboardGamepad.h"

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/Random.h"
#include "engine/input/Input.h"

namespace QBGame::Inputs {
namespace {

constexpr float c_MotionScale = 10.0f;
constexpr float c_RotationDegrees = 360.0f;

}  // namespace

// Presses add up, so 4 and 6 in the same frame cancel out, while 6 and 8 give (1, 1), which is
// longer than 1 because nothing normalises it.
Engine::Vector2 KeyboardGamepad::GetStick(Const::EHandleType handle, int) {
    Engine::Vector2 stick{};
    if (handle != Const::EHandleType::Left) {
        return stick;
    }
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Keypad2)) {
        stick.y -= 1.0f;
    }
    if (Input::GetKeyDown(KeyCode::Keypad4)) {
        stick.x -= 1.0f;
    }
    if (Input::GetKeyDown(KeyCode::Keypad6)) {
        stick.x += 1.0f;
    }
    if (Input::GetKeyDown(KeyCode::Keypad8)) {
        stick.y += 1.0f;
    }
    return stick;
}

bool KeyboardGamepad::HasSixAxis() {
    return Engine::Input::GetKey(Engine::KeyCode::H);
}

// Every call draws a new vector, of length 10 at most, so two reads in one frame differ.
Engine::Vector3 KeyboardGamepad::GetSixAxisAcceleration(Const::EHandleType, int) {
    return Engine::Random::InsideUnitSphere() * c_MotionScale;
}

Engine::Vector3 KeyboardGamepad::GetSixAxisAngularVelocity(Const::EHandleType, int) {
    return Engine::Random::InsideUnitSphere() * c_MotionScale;
}

Engine::Quaternion KeyboardGamepad::GetSixAxisRotation(Const::EHandleType, int) {
    // Each Euler angle lies between -360 and 360 degrees.
    return Engine::QuaternionMath::Euler(Engine::Random::InsideUnitSphere() * c_RotationDegrees);
}

}  // namespace QBGame::Inputs
