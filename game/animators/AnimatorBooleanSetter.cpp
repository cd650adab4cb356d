/*
 * Copies a boolean reference into an animator parameter: the base class picks the animators that
 * are ready, and this class writes each of them.
 */
#include "game/animators/AnimatorBooleanSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorBooleanSetter> c_AnimatorBooleanSetterType("Quorvel.AnimatorBooleanSetter");

}  // namespace

void AnimatorBooleanSetter::Describe(Engine::TypeBuilder<AnimatorBooleanSetter>& type) {
    type.Field("ParameterValue", &AnimatorBooleanSetter::ParameterValue);
    type.Derived("Value", &AnimatorBooleanSetter::Value, &AnimatorBooleanSetter::SetValue);
}

// The value is stored before the push, because `UpdateAnimator` reads it back from
// `ParameterValue`.
void AnimatorBooleanSetter::SetValue(bool value) {
    ParameterValue.SetValue(value);
    UpdateVariables();
}

void AnimatorBooleanSetter::UpdateAnimator(Engine::Animator& target) {
    target.SetBool(ParameterText(), ParameterValue.Value());
}

}  // namespace Quorvel
