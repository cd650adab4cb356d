/*
 * Connects a float animation to the spacing of a row or column group; nothing is rounded here, so
 * the spacing can take fractional values on the way.
 */
#include "game/animated/targets/AnimatedLayoutSpacing.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedLayoutSpacing> c_AnimatedLayoutSpacingType("AnimatedLayoutSpacing");

}  // namespace

void AnimatedLayoutSpacing::Describe(Engine::TypeBuilder<AnimatedLayoutSpacing>& /*type*/) {}

float AnimatedLayoutSpacing::GetValue() {
    return TargetObject().Spacing();
}

void AnimatedLayoutSpacing::SetValue(const float& value) {
    TargetObject().SetSpacing(value);
}

}  // namespace Quorvel
