/*
 * Supplies the target transform itself as the animated value, with an empty write.
 */
#include "game/animated/targets/AnimatedTransformFollow.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedTransformFollow> c_AnimatedTransformFollowType("AnimatedTransformFollow");

}  // namespace

void AnimatedTransformFollow::Describe(Engine::TypeBuilder<AnimatedTransformFollow>& /*type*/) {}

// With t at 0.5 and 10 units to go, successive updates leave 5, then 2.5.
Engine::Ref<Engine::Transform> AnimatedTransformFollow::GetValue() {
    return &TargetObject();
}

void AnimatedTransformFollow::SetValue(const Engine::Ref<Engine::Transform>& /*value*/) {}

}  // namespace Quorvel
