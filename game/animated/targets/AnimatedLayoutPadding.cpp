/*
 * Converts between the layout group's float insets and the whole-number offsets that the animation
 * works in: rounding on the read, widening on the write.
 */
#include "game/animated/targets/AnimatedLayoutPadding.h"

#include "engine/core/math/Mathf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedLayoutPadding> c_AnimatedLayoutPaddingType("AnimatedLayoutPadding");

}  // namespace

void AnimatedLayoutPadding::Describe(Engine::TypeBuilder<AnimatedLayoutPadding>& /*type*/) {}

RectOffset AnimatedLayoutPadding::GetValue() {
    // Halves go to the even neighbour, so a left padding of 2.5 starts the animation at 2; an
    // update at progress 0 with linear easing then writes 2 and the fraction is lost.
    const Engine::Insets padding = TargetObject().Padding();
    return {Engine::Mathf::RoundToInt(padding.Left), Engine::Mathf::RoundToInt(padding.Right),
            Engine::Mathf::RoundToInt(padding.Top), Engine::Mathf::RoundToInt(padding.Bottom)};
}

void AnimatedLayoutPadding::SetValue(const RectOffset& value) {
    Engine::Insets padding;
    padding.Left = static_cast<float>(value.Left);
    padding.Right = static_cast<float>(value.Right);
    padding.Top = static_cast<float>(value.Top);
    padding.Bottom = static_cast<float>(value.Bottom);
    TargetObject().SetPadding(padding);
}

}  // namespace Quorvel
