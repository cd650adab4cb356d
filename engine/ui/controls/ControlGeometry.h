#pragma once

#include "engine/ui/canvas/RectTransformUtility.h"

namespace Engine {

/// A screen position in the local space of a rectangle; its origin where the rectangle is seen edge-on.
inline Vector2 LocalPointIn(const RectTransform& rect, Vector2 screenPosition) {
    const Camera* camera = RectTransformUtility::CameraOf(rect);
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPosition, camera)
        .value_or(Vector2(0.0f));
}

/// The same along one axis, as a fraction of the rectangle. It is not clamped.
inline float FractionIn(const RectTransform& rect, int axis, Vector2 screenPosition) {
    const float size = rect.Size()[axis];
    return size > 0.0f ? (LocalPointIn(rect, screenPosition)[axis] - rect.GetRect().Min()[axis]) / size : 0.0f;
}

/// Sets the anchors along one axis, in either order, and leaves those of the other.
inline void AnchorBetween(RectTransform& rect, int axis, float from, float to) {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchors(min, max);
}

}  // namespace Engine
