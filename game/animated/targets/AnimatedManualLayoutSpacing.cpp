/*
 * Passes a manual layout's spacing to and from a float animation; the rebuild flag lives in the
 * base, which checks it after `SetValue` has returned.
 */
#include "game/animated/targets/AnimatedManualLayoutSpacing.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedManualLayoutSpacing> c_AnimatedManualLayoutSpacingType("AnimatedManualLayoutSpacing");

}  // namespace

void AnimatedManualLayoutSpacing::Describe(Engine::TypeBuilder<AnimatedManualLayoutSpacing>& /*type*/) {}

float AnimatedManualLayoutSpacing::GetValue() {
    return TargetObject().Spacing();
}

void AnimatedManualLayoutSpacing::SetValue(const float& value) {
    TargetObject().SetSpacing(value);
}

}  // namespace Quorvel
