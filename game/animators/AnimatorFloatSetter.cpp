/*
 * Copies a float reference into an animator parameter: the base class picks the animators that are
 * ready, and this class writes each of them.
 */
#include "game/animators/AnimatorFloatSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorFloatSetter> c_AnimatorFloatSetterType("Quorvel.AnimatorFloatSetter");

}  // namespace

void AnimatorFloatSetter::Describe(Engine::TypeBuilder<AnimatorFloatSetter>& type) {
    type.Field("ParameterValue", &AnimatorFloatSetter::ParameterValue);
    type.Derived("LinkedValue", &AnimatorFloatSetter::LinkedValue, &AnimatorFloatSetter::SetLinkedValue);
}

// The value must be stored before the push, because `UpdateAnimator` reads it back from
// `ParameterValue`.
void AnimatorFloatSetter::SetLinkedValue(float value) {
    ParameterValue.SetValue(value);
    UpdateVariables();
}

void AnimatorFloatSetter::UpdateAnimator(Engine::Animator& target) {
    target.SetFloat(ParameterText(), ParameterValue.Value());
}

}  // namespace Quorvel
