/*
 * Registers the gamepad enums for reflection, gives the hand enum its name table and turns a
 * motion sample into text.
 */
#include "app/template/gamepad/GamepadTypes.h"

#include "engine/core/text/Culture.h"

namespace QBGame::Const {
namespace {

const Engine::Registered<EGamepadButton> c_EGamepadButtonType;
const Engine::Registered<EButtonState> c_EButtonStateType;
const Engine::Registered<EHandleType> c_EHandleTypeType;
const Engine::Registered<EGamepadType> c_EGamepadTypeType;

}  // namespace

// Left and Handheld share the value 0, so two names stand for one number here and 0 alone cannot
// tell them apart.
void DescribeEnum(Engine::EnumBuilder<EHandleType>& table) {
    table.Value("Left", EHandleType::Left);
    table.Value("Handheld", EHandleType::Handheld);
    table.Value("Right", EHandleType::Right);
    table.Value("Count", EHandleType::Count);
}

}  // namespace QBGame::Const

namespace QBGame::Inputs {

std::string SixAxisDataPoint::ToString() const {
    const Engine::Culture& invariant = Engine::Culture::Invariant();
    std::string text;
    for (const float value :
         {Acceleration.x, Acceleration.y, Acceleration.z, AngularVelocity.x, AngularVelocity.y, AngularVelocity.z}) {
        // The separator goes before every value but the first, so six numbers get five separators.
        if (!text.empty()) {
            text += ", ";
        }
        // The invariant culture keeps the output independent of the display language.
        text += invariant.Format(value);
    }
    return text;
}

}  // namespace QBGame::Inputs
