/*
 * Copies an integer reference into an animator parameter, with an edition-dependent check that the
 * parameter exists.
 */
#include "game/animators/AnimatorIntegerSetter.h"

#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorIntegerSetter> c_AnimatorIntegerSetterType("Quorvel.AnimatorIntegerSetter");

}  // namespace

void AnimatorIntegerSetter::Describe(Engine::TypeBuilder<AnimatorIntegerSetter>& type) {
    type.Field("ParameterValue", &AnimatorIntegerSetter::ParameterValue);
}

// The check is made per animator, so one that lacks the parameter is passed over while the others
// in the same push are still written.
void AnimatorIntegerSetter::UpdateAnimator(Engine::Animator& target) {
    const std::string name = ParameterText();
    if (GetEdition() == Engine::Edition::ZR2025 && !GameManager::AnimatorHasParameter(&target, name)) {
        return;
    }
    target.SetInteger(name, ParameterValue.Value());
}

}  // namespace Quorvel
