/*
 * Turns a float threshold into an animator boolean. Each frame compares the reference with the
 * limit, and only a flip goes through the base class to the animators, which then receive the
 * cached result.
 */
#include "game/animators/AnimatorBooleanSetterFromFloat.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorBooleanSetterFromFloat> c_FromFloatType("Quorvel.AnimatorBooleanSetterFromFloat");

}  // namespace

void AnimatorBooleanSetterFromFloat::Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromFloat>& type) {
    type.Field("floatRef", &AnimatorBooleanSetterFromFloat::floatRef);
    type.Field("floatValue", &AnimatorBooleanSetterFromFloat::floatValue);
    type.Field("parameterValue", &AnimatorBooleanSetterFromFloat::parameterValue);
}

void AnimatorBooleanSetterFromFloat::OnEnable() {
    // Without an animator there is nothing to read yet; the first frame then pushes a true value.
    if (animator) {
        parameterValue = animator->GetBool(ParameterText());
    }
}

void AnimatorBooleanSetterFromFloat::Update() {
    // The limit itself counts as reached: 5 against 5 gives a difference of 0 and so true, while
    // 4.9 gives false.
    const bool reached = floatRef.Value() - floatValue >= 0.0f;
    if (reached == parameterValue) {
        return;
    }
    // Stored before the push, since `UpdateAnimator` writes this field and does not compare again.
    parameterValue = reached;
    UpdateVariables();
}

void AnimatorBooleanSetterFromFloat::UpdateAnimator(Engine::Animator& target) {
    target.SetBool(ParameterText(), parameterValue);
}

}  // namespace Quorvel
