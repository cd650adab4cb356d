#pragma once

#include <string_view>

#include "app/template/gamepad/GamepadTypes.h"
#include "engine/core/math/Color.h"
#include "engine/input/KeyCode.h"
#include "framework/object/QBObject.h"

namespace QBGame::Inputs {

/// One source of gamepad input for the controller. The base reads nothing: every button released, sticks at rest,
/// no motion. A source with buttons binds each to an engine key, from the "Gamepad" sheet row of its type.
class GamepadComponent : public ZADidaz::QBObject {
public:
    void Initialize() override;

    virtual Const::EButtonState GetButton(Const::EGamepadButton button, Const::EHandleType handle, int playerIdx);
    virtual Engine::Vector2 GetStick(Const::EHandleType handle, int playerIdx);
    virtual bool HasSixAxis() { return false; }
    virtual Engine::Vector3 GetSixAxisAcceleration(Const::EHandleType handle, int playerIdx);
    virtual Engine::Vector3 GetSixAxisAngularVelocity(Const::EHandleType handle, int playerIdx);
    virtual Engine::Quaternion GetSixAxisRotation(Const::EHandleType handle, int playerIdx);
    virtual Engine::Color GetMainColor(Const::EHandleType handle, int playerIdx);
    virtual Engine::Color GetSubColor(Const::EHandleType handle, int playerIdx);
    virtual Const::EGamepadType GamepadType() const { return Const::EGamepadType::Count; }
    /// Binds the button to the key that the text names, case-sensitively; another text binds none.
    virtual void ConvertButton(Const::EGamepadButton button, std::string_view binding);

    /// The engine's state of one key in this frame; no key reads Released.
    static Const::EButtonState ConvertKeyCode(Engine::KeyCode key);
};

}  // namespace QBGame::Inputs
