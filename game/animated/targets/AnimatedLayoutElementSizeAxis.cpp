/*
 * Animates one dimension of a layout element. `SetValue` splits the work by size type and the two
 * private setters split it by axis, so the type and the axis can be combined freely.
 */
#include "game/animated/targets/AnimatedLayoutElementSizeAxis.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedLayoutElementSizeAxis> c_AnimatedLayoutElementSizeAxisType(
    "AnimatedLayoutElementSizeAxis");

using Axis = Engine::RectTransform::Axis;

}  // namespace

void AnimatedLayoutElementSizeAxis::Describe(Engine::TypeBuilder<AnimatedLayoutElementSizeAxis>& type) {
    type.Field("type", &AnimatedLayoutElementSizeAxis::m_Type);
    type.Field("sizeAxis", &AnimatedLayoutElementSizeAxis::m_SizeAxis);
}

float AnimatedLayoutElementSizeAxis::GetValue() {
    const Engine::LayoutElement& element = TargetObject();
    // `Min` and `Both` share the minimum as their start. With heights of 10 minimum and 40
    // preferred, `Both` starts at 10, and the first update moves both heights to the value
    // interpolated from 10.
    const bool preferred = m_Type == SizeType::Preferred;
    if (m_SizeAxis == Axis::Horizontal) {
        return preferred ? element.PreferredWidth() : element.MinWidth();
    }
    if (m_SizeAxis == Axis::Vertical) {
        return preferred ? element.PreferredHeight() : element.MinHeight();
    }
    return 0.0f;
}

void AnimatedLayoutElementSizeAxis::SetValue(const float& value) {
    switch (m_Type) {
        case SizeType::Preferred:
            SetPreferred(value);
            break;
        case SizeType::Min:
            SetMin(value);
            break;
        case SizeType::Both:
            // Both setters test the same axis and receive the same number, so the minimum and the
            // preferred size travel together even if they differed before the animation.
            SetMin(value);
            SetPreferred(value);
            break;
    }
}

void AnimatedLayoutElementSizeAxis::SetMin(float value) {
    if (m_SizeAxis == Axis::Horizontal) {
        TargetObject().SetMinWidth(value);
    } else if (m_SizeAxis == Axis::Vertical) {
        TargetObject().SetMinHeight(value);
    }
}

void AnimatedLayoutElementSizeAxis::SetPreferred(float value) {
    if (m_SizeAxis == Axis::Horizontal) {
        TargetObject().SetPreferredWidth(value);
    } else if (m_SizeAxis == Axis::Vertical) {
        TargetObject().SetPreferredHeight(value);
    }
}

}  // namespace Quorvel
