/*
 * Turns an integer threshold into an animator boolean. The cached result is seeded from the
 * animator on enabling, compared each frame, and pushed through the base class when it flips.
 */
#include "game/animators/AnimatorBooleanSetterFromInt.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorBooleanSetterFromInt> c_FromIntType("Quorvel.AnimatorBooleanSetterFromInt");

}  // namespace

void AnimatorBooleanSetterFromInt::Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromInt>& type) {
    type.Field("intRef", &AnimatorBooleanSetterFromInt::intRef);
    type.Field("intValue", &AnimatorBooleanSetterFromInt::intValue);
    type.Field("parameterValue", &AnimatorBooleanSetterFromInt::parameterValue);
}

// Without an animator the cached value stays as it was, and the next frame compares against that.
void AnimatorBooleanSetterFromInt::OnEnable() {
    if (animator) {
        parameterValue = animator->GetBool(ParameterText());
    }
}

void AnimatorBooleanSetterFromInt::Update() {
    // The limit itself does not count: with a limit of 3, a reference of 3 gives false and 4 gives
    // true.
    const bool above = intValue < static_cast<float>(intRef.Value());
    if (above == parameterValue) {
        return;
    }
    parameterValue = above;
    UpdateVariables();
}

void AnimatorBooleanSetterFromInt::UpdateAnimator(Engine::Animator& target) {
    target.SetBool(ParameterText(), parameterValue);
}

}  // namespace Quorvel
