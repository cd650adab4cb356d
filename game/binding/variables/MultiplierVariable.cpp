/*
 * Describes the multiplier asset's fields and its Init method to the type builder by name, and
 * sets its numbers back to zero.
 */
#include "game/binding/variables/MultiplierVariable.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<MultiplierVariable> c_MultiplierVariableType(
    "Quorvel.DataAssets.Variables.MultiplierVariable");

}  // namespace

void MultiplierVariable::Describe(Engine::TypeBuilder<MultiplierVariable>& type) {
    type.Field("multiplierValue", &MultiplierVariable::multiplierValue);
    type.Field("multiplierScore", &MultiplierVariable::multiplierScore);
    type.Field("multiplierStepProgress", &MultiplierVariable::multiplierStepProgress);
    type.Field("multiplierChangedEvent", &MultiplierVariable::multiplierChangedEvent);
    type.Method("Init", &MultiplierVariable::Init);
}

// The event reference is left as it is, so a reset does not unhook it; code that wants listeners
// told must raise it separately.
void MultiplierVariable::Init() {
    multiplierValue = 0;
    multiplierScore = 0;
    multiplierStepProgress = 0.0f;
}

}  // namespace Quorvel::DataAssets::Variables
