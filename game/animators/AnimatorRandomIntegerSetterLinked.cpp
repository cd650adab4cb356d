/*
 * Draws a random integer whose range can be taken from the main animator. Each push first
 * refreshes the upper end, then draws once into `lastValue`, then lets the base class write that
 * number to the ready animators.
 */
#include "game/animators/AnimatorRandomIntegerSetterLinked.h"

#include "engine/core/device/Device.h"
#include "engine/core/math/Random.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorRandomIntegerSetterLinked> c_RandomLinkedType(
    "Quorvel.AnimatorRandomIntegerSetterLinked");

}  // namespace

void AnimatorRandomIntegerSetterLinked::Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetterLinked>& type) {
    type.Field("MinValue", &AnimatorRandomIntegerSetterLinked::MinValue);
    type.Field("MaxValue", &AnimatorRandomIntegerSetterLinked::MaxValue);
    type.Field("lastValue", &AnimatorRandomIntegerSetterLinked::lastValue);
    type.Field("AnimatorNumberParameterName", &AnimatorRandomIntegerSetterLinked::AnimatorNumberParameterName);
    type.Field("GetMaxValue", &AnimatorRandomIntegerSetterLinked::GetMaxValue);
}

// The draw excludes its upper end, so 1 is added to keep the parameter's own value possible: a
// parameter of 3 sets 4, and a `MinValue` of 0 then gives 0 to 3. Without the parameter,
// `MaxValue` stays as it was.
void AnimatorRandomIntegerSetterLinked::GetMaxRandom() {
    if (!GameManager::AnimatorHasParameter(animator.Get(), AnimatorNumberParameterName)) {
        return;
    }
    MaxValue.SetValue(animator->GetInteger(AnimatorNumberParameterName) + 1);
}

void AnimatorRandomIntegerSetterLinked::OnEnable() {
    if (Engine::Device::Profile().IsPlaying && animator && GetMaxValue) {
        GetMaxRandom();
    }
    UpdateVariables();
}

// Raising the event also lands here, so a changed parameter is picked up by the next draw.
void AnimatorRandomIntegerSetterLinked::UpdateVariables() {
    if (GetMaxValue && animator) {
        GetMaxRandom();
    }
    lastValue = Engine::Random::Range(MinValue.Value(), MaxValue.Value());
    AnimatorParameterSetter::UpdateVariables();
}

void AnimatorRandomIntegerSetterLinked::UpdateAnimator(Engine::Animator& target) {
    target.SetInteger(ParameterText(), lastValue);
}

void AnimatorRandomIntegerSetterLinked::OnAnimatorAdd(Engine::Animator& added) {
    if (!IsReady(&added)) {
        return;
    }
    // The upper end is the main animator's, whichever animator was added.
    if (GetMaxValue) {
        GetMaxRandom();
    }
    // Writes the number already drawn, so the newcomer matches the others; the refreshed upper end
    // takes effect at the next draw.
    UpdateAnimator(added);
}

}  // namespace Quorvel
