/*
 * Draws a random integer and hands the same number to all ready animators. The draw is kept in
 * `lastValue`, apart from the writing, so an animator attached later gets the current number and
 * not a new one.
 */
#include "game/animators/AnimatorRandomIntegerSetter.h"

#include "engine/core/math/Random.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorRandomIntegerSetter> c_RandomIntegerType("Quorvel.AnimatorRandomIntegerSetter");

}  // namespace

void AnimatorRandomIntegerSetter::Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetter>& type) {
    type.Field("MinValue", &AnimatorRandomIntegerSetter::MinValue);
    type.Field("MaxValue", &AnimatorRandomIntegerSetter::MaxValue);
    type.Field("lastValue", &AnimatorRandomIntegerSetter::lastValue);
}

// The draw must come before the base push, which writes `lastValue`. With the defaults 0 and 2 it
// gives 0 or 1.
void AnimatorRandomIntegerSetter::UpdateVariables() {
    lastValue = Engine::Random::Range(MinValue.Value(), MaxValue.Value());
    AnimatorParameterSetter::UpdateVariables();
}

void AnimatorRandomIntegerSetter::UpdateAnimator(Engine::Animator& target) {
    target.SetInteger(ParameterText(), lastValue);
}

}  // namespace Quorvel
