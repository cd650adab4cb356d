/*
 * Connects the four edges of a UI rectangle to one animation; `Corners` does the reading and
 * writing, so the edges move in the same step and share one progress.
 */
#include "game/animated/targets/AnimatedRectTransformCorners.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedRectTransformCorners> c_AnimatedRectTransformCornersType(
    "AnimatedRectTransformCorners");

}  // namespace

void AnimatedRectTransformCorners::Describe(Engine::TypeBuilder<AnimatedRectTransformCorners>& /*type*/) {}

Corners AnimatedRectTransformCorners::GetValue() {
    return Corners::GetCorners(TargetObject());
}

void AnimatedRectTransformCorners::SetValue(const Corners& value) {
    Corners::SetCorners(TargetObject(), value);
}

}  // namespace Quorvel
