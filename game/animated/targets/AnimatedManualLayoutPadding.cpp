/*
 * Connects an offset animation to a manual layout's padding; both sides use `RectOffset`, so
 * nothing is converted, and a layout rebuild, if enabled, follows from the base's `OnSetValue`.
 */
#include "game/animated/targets/AnimatedManualLayoutPadding.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedManualLayoutPadding> c_AnimatedManualLayoutPaddingType("AnimatedManualLayoutPadding");

}  // namespace

void AnimatedManualLayoutPadding::Describe(Engine::TypeBuilder<AnimatedManualLayoutPadding>& /*type*/) {}

RectOffset AnimatedManualLayoutPadding::GetValue() {
    return TargetObject().Padding();
}

void AnimatedManualLayoutPadding::SetValue(const RectOffset& value) {
    TargetObject().SetPadding(value);
}

}  // namespace Quorvel
