/*
 * Connects a float animation to a canvas group's alpha; the value is passed on as interpolated, so
 * an end value above 1 reaches `SetAlpha` unchanged.
 */
#include "game/animated/targets/AnimatedCanvasGroupAlpha.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedCanvasGroupAlpha> c_AnimatedCanvasGroupAlphaType("AnimatedCanvasGroupAlpha");

}  // namespace

void AnimatedCanvasGroupAlpha::Describe(Engine::TypeBuilder<AnimatedCanvasGroupAlpha>& /*type*/) {}

float AnimatedCanvasGroupAlpha::GetValue() {
    return TargetObject().Alpha();
}

void AnimatedCanvasGroupAlpha::SetValue(const float& value) {
    TargetObject().SetAlpha(value);
}

}  // namespace Quorvel
