/*
 * Reads and writes one side of a rectangle, chosen by the described field `axis`, and ignores an
 * axis that is neither horizontal nor vertical.
 */
#include "game/animated/targets/AnimatedSizeAxis.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedSizeAxis> c_AnimatedSizeAxisType("AnimatedSizeAxis");

using Axis = Engine::RectTransform::Axis;

}  // namespace

void AnimatedSizeAxis::Describe(Engine::TypeBuilder<AnimatedSizeAxis>& type) {
    type.Field("axis", &AnimatedSizeAxis::m_Axis);
}

// For a size of 200 by 50, Horizontal gives 200 and Vertical gives 50.
float AnimatedSizeAxis::GetValue() {
    if (m_Axis == Axis::Horizontal) {
        return TargetObject().Size().x;
    }
    return m_Axis == Axis::Vertical ? TargetObject().Size().y : 0.0f;
}

void AnimatedSizeAxis::SetValue(const float& value) {
    if (m_Axis == Axis::Horizontal || m_Axis == Axis::Vertical) {
        TargetObject().SetSizeWithCurrentAnchors(m_Axis, value);
    }
}

}  // namespace Quorvel
