/*
 * Writes an equality test on an integer reference as an animator boolean. Nothing is cached, so
 * the test runs afresh for each animator written.
 */
#include "game/animators/AnimatorBooleanSetterFromIntComparison.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorBooleanSetterFromIntComparison> c_ComparisonType(
    "Quorvel.AnimatorBooleanSetterFromIntComparison");

}  // namespace

void AnimatorBooleanSetterFromIntComparison::Describe(
    Engine::TypeBuilder<AnimatorBooleanSetterFromIntComparison>& type) {
    type.Field("intRef", &AnimatorBooleanSetterFromIntComparison::intRef);
    type.Field("intValue", &AnimatorBooleanSetterFromIntComparison::intValue);
}

// The integer is compared as a float: 3 matches 3.0, but a limit of 2.5 matches no integer.
void AnimatorBooleanSetterFromIntComparison::UpdateAnimator(Engine::Animator& target) {
    target.SetBool(ParameterText(), static_cast<float>(intRef.Value()) == intValue);
}

}  // namespace Quorvel
