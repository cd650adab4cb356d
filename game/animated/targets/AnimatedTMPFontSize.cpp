/*
 * Reads and writes the font size of the target text as a plain float, and registers the type with
 * no fields of its own.
 */
#include "game/animated/targets/AnimatedTMPFontSize.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedTMPFontSize> c_AnimatedTMPFontSizeType("AnimatedTMPFontSize");

}  // namespace

void AnimatedTMPFontSize::Describe(Engine::TypeBuilder<AnimatedTMPFontSize>& /*type*/) {}

float AnimatedTMPFontSize::GetValue() {
    return TargetObject().FontSize();
}

void AnimatedTMPFontSize::SetValue(const float& value) {
    TargetObject().SetFontSize(value);
}

}  // namespace Quorvel
