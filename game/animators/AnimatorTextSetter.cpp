/*
 * Reports to the animators whether a text component holds text. The component itself is the store,
 * so each write reads its present content.
 */
#include "game/animators/AnimatorTextSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorTextSetter> c_AnimatorTextSetterType("Quorvel.AnimatorTextSetter");

}  // namespace

void AnimatorTextSetter::Describe(Engine::TypeBuilder<AnimatorTextSetter>& type) {
    type.Field("ParameterValue", &AnimatorTextSetter::ParameterValue);
    type.Derived("Value", &AnimatorTextSetter::Value, &AnimatorTextSetter::SetValue);
}

void AnimatorTextSetter::SetValue(const std::string& value) {
    ParameterValue->SetText(value);
    UpdateVariables();
}

void AnimatorTextSetter::UpdateAnimator(Engine::Animator& target) {
    // Any character counts, even a single space; only the empty string gives false.
    target.SetBool(ParameterText(), !ParameterValue->GetText().empty());
}

}  // namespace Quorvel
