/*
 * Animates the width and height of a layout element together, x as width and y as height, with the
 * size type choosing which pair is read and which is written.
 */
#include "game/animated/targets/AnimatedLayoutElementSize.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedLayoutElementSize> c_AnimatedLayoutElementSizeType("AnimatedLayoutElementSize");

}  // namespace

void AnimatedLayoutElementSize::Describe(Engine::TypeBuilder<AnimatedLayoutElementSize>& type) {
    type.Field("type", &AnimatedLayoutElementSize::m_Type);
}

Engine::Vector2 AnimatedLayoutElementSize::GetValue() {
    const Engine::LayoutElement& element = TargetObject();
    if (m_Type == SizeType::Preferred) {
        return {element.PreferredWidth(), element.PreferredHeight()};
    }
    // `Both` lands here too. With a minimum width of 20 and a preferred width of 50 the animation
    // starts at 20, so an update at progress 0 with linear easing pulls the preferred width down
    // to 20.
    return {element.MinWidth(), element.MinHeight()};
}

void AnimatedLayoutElementSize::SetValue(const Engine::Vector2& value) {
    Engine::LayoutElement& element = TargetObject();
    switch (m_Type) {
        case SizeType::Preferred:
            element.SetPreferredWidth(value.x);
            element.SetPreferredHeight(value.y);
            break;
        case SizeType::Min:
            element.SetMinWidth(value.x);
            element.SetMinHeight(value.y);
            break;
        case SizeType::Both:
            element.SetMinWidth(value.x);
            element.SetPreferredWidth(value.x);
            element.SetMinHeight(value.y);
            element.SetPreferredHeight(value.y);
            break;
    }
}

}  // namespace Quorvel
