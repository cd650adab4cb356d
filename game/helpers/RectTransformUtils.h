#pragma once

#include <span>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Side offsets, corners and points of layout rectangles. The side offsets are those of the lower-left and
/// upper-right corners from the anchors, the right and top ones counted inwards. An axis is 0 (horizontal) or 1
/// (vertical). Main thread only.
class RectTransformUtils {
public:
    static float GetLeft(const Engine::RectTransform& rect) { return rect.OffsetMin().x; }
    static void SetLeft(Engine::RectTransform& rect, float left);
    static float GetBottom(const Engine::RectTransform& rect) { return rect.OffsetMin().y; }
    static void SetBottom(Engine::RectTransform& rect, float bottom);
    static float GetRight(const Engine::RectTransform& rect) { return -rect.OffsetMax().x; }
    static void SetRight(Engine::RectTransform& rect, float right);
    static float GetTop(const Engine::RectTransform& rect) { return -rect.OffsetMax().y; }
    static void SetTop(Engine::RectTransform& rect, float top);

    /// One coordinate of the anchored position; another axis stores the position unchanged. A missing element is
    /// passed over.
    static void SetAnchoredPosition(Engine::RectTransform* element, int axis, float value);

    /// Lower left, upper left, upper right, lower right, at z 0. Fewer than four places log an error and are left.
    static void GetLocalCorners(const Engine::Rect& rect, std::span<Engine::Vector3> corners);
    /// The local corners placed by the relative transform's local-to-world matrix.
    static void GetWorldCorners(const Engine::Rect& rect, const Engine::Transform& relative,
                                std::span<Engine::Vector3> corners);
    /// From the first and the third corner; fewer than four log an error and give the zero rectangle.
    static Engine::Rect GetRectFromCorners(std::span<const Engine::Vector3> corners);

    /// The centre plus the half size scaled by the unit direction: the middle of a side for an axis, a point of the
    /// ellipse that touches the sides for a diagonal. A missing element gives the zero point.
    static Engine::Vector2 GetPointOnEdge(const Engine::RectTransform* element, Engine::Vector2 direction);

    static float GetAxisValue(Engine::Vector2 vector, int axis);
    static Engine::Vector2 Abs(Engine::Vector2 vector);
};

}  // namespace Quorvel
