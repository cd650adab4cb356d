/*
 * Draws a random integer, passes it to a smoothing component when one is set, and then lets the
 * base setter's update run with the new value in place.
 */
#include "game/animators/zr2024/AnimatorRandomIntegerSetterLinked.h"

#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/reflection/Members.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AnimatorRandomIntegerSetterLinked> c_RandomLinked2024Type(
    "ZR2024.Quorvel.AnimatorRandomIntegerSetterLinked");

}  // namespace

void AnimatorRandomIntegerSetterLinked::Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetterLinked>& type) {
    type.Field("MinValue", &AnimatorRandomIntegerSetterLinked::MinValue);
    type.Field("MaxValue", &AnimatorRandomIntegerSetterLinked::MaxValue);
    type.Field("lastValue", &AnimatorRandomIntegerSetterLinked::lastValue);
    type.Field("ValueToSmooth", &AnimatorRandomIntegerSetterLinked::ValueToSmooth);
}

void AnimatorRandomIntegerSetterLinked::UpdateVariables() {
    // With the defaults 0 and 2 the draw is 0 or 1. It is stored first because UpdateAnimator
    // sends lastValue rather than drawing again.
    lastValue = Engine::Random::Range(MinValue.Value(), MaxValue.Value());
    if (ValueToSmooth) {
        // Looked up by name on the component's runtime type, so the smoother needs no common base
        // beyond Behaviour.
        const std::optional<Engine::MemberPath> target = Engine::MemberPath::Find(ValueToSmooth->GetType(), "Target");
        if (target) {
            target->Set(*ValueToSmooth,
                        Engine::Boxed::Of(DataAssets::Variables::FloatReference(static_cast<float>(lastValue))));
        } else {
            // A missing Target is logged and the base update below still runs.
            Engine::Log::Error("[AnimatorRandomIntegerSetterLinked] " + ValueToSmooth->GetType().Name() +
                                   " has no Target to smooth towards",
                               this);
        }
    }
    AnimatorParameterSetter::UpdateVariables();
}

void AnimatorRandomIntegerSetterLinked::UpdateAnimator(Engine::Animator& target) {
    target.SetInteger(ParameterText(), lastValue);
}

}  // namespace Quorvel::ZR2024
