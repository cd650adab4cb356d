/*
 * Decides whether a transition fires by testing shared variables against references. Each
 * condition finds out the kind of its variable and then reads only the reference and mode that
 * belong to that kind. The transition joins the conditions with a logical and, stopping at the
 * first that fails, and may play a sound when it fires.
 */
#include "game/screens/machine/MSTTConditions.h"

#include "framework/localization/Localization.h"
#include "game/screens/machine/MachineInput.h"
#include "game/sound/manager/zr2024/FmodManager.h"

namespace Quorvel::ZR2024 {
namespace {

namespace Variables = DataAssets::Variables;

const Engine::Registered<MSTTConditions> c_MSTTConditionsType("ZR2024.Quorvel.MachineState.MSTTConditions");
const Engine::Registered<MSTTConditions::Condition> c_ConditionType(
    "ZR2024.Quorvel.MachineState.MSTTConditions.Condition");

// Strict for modes 0 and 1: a value of 5 against a reference of 5 fails both and passes only mode
// 2. An unknown mode never holds.
bool CompareInt(int value, int reference, int mode) {
    switch (mode) {
        case 0:
            return value < reference;
        case 1:
            return value > reference;
        case 2:
            return value == reference;
        case 3:
            return value != reference;
        default:
            return false;
    }
}

// Unlike the integer modes, both include equality: 5.0 against 5.0 passes mode 0 and mode 1. There
// is no equality mode, so mode 2, valid for integers, never holds here.
bool CompareFloat(float value, float reference, int mode) {
    switch (mode) {
        case 0:
            return value <= reference;
        case 1:
            return value >= reference;
        default:
            return false;
    }
}

}  // namespace

void MSTTConditions::Condition::Describe(Engine::TypeBuilder<Condition>& type) {
    type.Field("variable", &Condition::variable);
    type.Field("modeOperator", &Condition::modeOperator);
    type.Field("modeOperatorString", &Condition::modeOperatorString);
    type.Field("booleanRef", &Condition::booleanRef);
    type.Field("intRef", &Condition::intRef);
    type.Field("floatRef", &Condition::floatRef);
    type.Field("inputRef", &Condition::inputRef);
    type.Field("colorRef", &Condition::colorRef);
    type.Field("stringRef", &Condition::stringRef);
    type.Field("termRef", &Condition::termRef);
}

bool MSTTConditions::Condition::TestIf() const {
    // A condition without a variable fails, and so keeps its whole transition from firing.
    if (!variable) {
        return false;
    }
    if (const auto boolean = variable.As<Variables::BooleanVariable>()) {
        // Booleans use no mode. To wait for false, set the reference to false.
        return boolean->Value() == booleanRef.Value();
    }
    if (const auto integer = variable.As<Variables::IntVariable>()) {
        return CompareInt(integer->Value(), intRef.Value(), modeOperator);
    }
    if (const auto number = variable.As<Variables::FloatVariable>()) {
        return CompareFloat(number->Value(), floatRef.Value(), modeOperator);
    }
    if (variable.As<Variables::InputIdVariable>()) {
        // The input of the reference counts; the variable's own value is not read.
        return MachineInput::IsPressed(inputRef.Value());
    }
    if (const auto color = variable.As<Variables::ColorVariable>()) {
        const Engine::Color value = color->Value();
        const Engine::Color reference = colorRef.Value();
        // An exact comparison of all four channels without tolerance, so a colour in the middle of
        // a fade does not match until it lands on the very same values.
        return value.r == reference.r && value.g == reference.g && value.b == reference.b && value.a == reference.a;
    }
    if (const auto text = variable.As<Variables::StringVariable>()) {
        if (modeOperatorString == 1) {
            return text->Value() == stringRef.Value();
        }
        if (modeOperatorString == 0) {
            // Translated anew on each test, so the result follows whatever the localization
            // returns at that moment for the key.
            return text->Value() == std::optional<std::string>(ZADidaz::Localization::GetLocalizedText(termRef));
        }
        return false;
    }
    // A variable of any other kind never holds.
    return false;
}

void MSTTConditions::Describe(Engine::TypeBuilder<MSTTConditions>& type) {
    type.Field("conditions", &MSTTConditions::conditions);
    type.Field("pressedSoundEvent", &MSTTConditions::pressedSoundEvent);
    type.Field("canPlaySound", &MSTTConditions::canPlaySound);
}

bool MSTTConditions::TestIf() {
    for (const Condition& condition : conditions) {
        if (!condition.TestIf()) {
            return false;
        }
        if (condition.variable.As<Variables::InputIdVariable>()) {
            // Set as soon as an input condition passes, even if a later condition then fails.
            // Nothing in this method clears it, so with the list {input, integer} a press in one
            // update can give sound to a firing in a later one.
            canPlaySound = true;
        }
    }
    // Reached only when every condition has passed. An empty list gets here directly and fires
    // silently unless the flag was already set. A missing sound manager does not stop the firing.
    if (canPlaySound) {
        if (FmodManager* manager = FmodManager::Instance()) {
            manager->PlaySound(pressedSoundEvent);
        }
    }
    return true;
}

}  // namespace Quorvel::ZR2024
