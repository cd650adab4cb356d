/*
 * Reads a joystick's stick from two named input axes; the right hand gets a zero vector.
 */
#include "app/template/gamepad/GenericGamepad.h"

#include "engine/input/Input.h"

namespace QBGame::Inputs {

Engine::Vector2 GenericGamepad::GetStick(Const::EHandleType handle, int) {
    if (handle != Const::EHandleType::Left) {
        return {};
    }
    return {Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical")};
}

}  // namespace QBGame::Inputs
