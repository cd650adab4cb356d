/*
 * Animates a single coordinate of the anchored position: the read picks x or y by the axis, and
 * the write leaves the merging to `RectTransformUtils`.
 */
#include "game/animated/targets/AnimatedAnchoredPositionAxis.h"

#include "game/helpers/RectTransformUtils.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedAnchoredPositionAxis> c_AnimatedAnchoredPositionAxisType(
    "AnimatedAnchoredPositionAxis");

using Axis = Engine::RectTransform::Axis;

}  // namespace

void AnimatedAnchoredPositionAxis::Describe(Engine::TypeBuilder<AnimatedAnchoredPositionAxis>& type) {
    type.Field("axis", &AnimatedAnchoredPositionAxis::m_Axis);
}

float AnimatedAnchoredPositionAxis::GetValue() {
    const Engine::Vector2 position = TargetObject().AnchoredPosition();
    if (m_Axis == Axis::Horizontal) {
        return position.x;
    }
    return m_Axis == Axis::Vertical ? position.y : 0.0f;
}

void AnimatedAnchoredPositionAxis::SetValue(const float& value) {
    // The axis goes over as its number, so the numbering of `Axis` has to agree with the
    // coordinate index the helper takes.
    RectTransformUtils::SetAnchoredPosition(&TargetObject(), static_cast<int>(m_Axis), value);
}

}  // namespace Quorvel
