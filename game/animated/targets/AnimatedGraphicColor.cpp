/*
 * Connects a colour animation to a graphic; the whole colour is read and written, so no component
 * is held back from the animation.
 */
#include "game/animated/targets/AnimatedGraphicColor.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedGraphicColor> c_AnimatedGraphicColorType("AnimatedGraphicColor");

}  // namespace

void AnimatedGraphicColor::Describe(Engine::TypeBuilder<AnimatedGraphicColor>& /*type*/) {}

Engine::Color AnimatedGraphicColor::GetValue() {
    return TargetObject().GetColor();
}

void AnimatedGraphicColor::SetValue(const Engine::Color& value) {
    TargetObject().SetColor(value);
}

}  // namespace Quorvel
