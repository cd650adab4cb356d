/*
 * Stores a rectangle as a corner and a size and works out the far edges on each call, so moving x
 * or y moves the whole rectangle. Nothing sorts or checks the edges: a negative size is kept as
 * given, and such a rectangle contains no point. Edges and size convert into each other through
 * MinMax, XMax and YMax.
 */
#pragma once

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"

namespace Engine {

/// An axis-aligned rectangle, given by the corner with the least coordinates and a size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float sizeX, float sizeY)
        : x(left), y(bottom), width(sizeX), height(sizeY) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    // Expects ordered edges: MinMax(5, 0, 2, 1) has a width of -3.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Each moves one edge and leaves the opposite one where it is.
    constexpr void SetXMin(float value) { *this = MinMax(value, y, XMax(), YMax()); }
    // The top is read before the assignment, so the height takes up the change: with y = 2 and
    // height 4, SetYMin(3) gives height 3 and the top stays at 6.
    constexpr void SetYMin(float value) { *this = MinMax(x, value, XMax(), YMax()); }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    /// The least edges belong to the rectangle, the greatest do not.
    constexpr bool Contains(const Vector2& point) const {
        // Of two rectangles that share an edge, a point on it belongs to just one: with 0 to 10
        // beside 10 to 20, x = 10 is in the second.
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const {
        // Rectangles that only touch do not overlap, yet one of zero size strictly inside another
        // does.
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// Has no area when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        // The far edge is held at or beyond the near one, so a gap gives size 0 and not a negative
        // one: 0 to 10 with 20 to 30 gives x = 20, width 0.
        return MinMax(left, bottom, std::max(left, std::min(XMax(), other.XMax())),
                      std::max(bottom, std::min(YMax(), other.YMax())));
    }

    // For Rect(10, 20, 100, 50), (0.25, 0.5) gives (35, 45); PointToNormalized leads back.
    constexpr Vector2 NormalizedToPoint(const Vector2& normalized) const {
        return {Mathf::Lerp(x, XMax(), normalized.x), Mathf::Lerp(y, YMax(), normalized.y)};
    }

    constexpr Vector2 PointToNormalized(const Vector2& point) const {
        return {Mathf::InverseLerp(x, XMax(), point.x), Mathf::InverseLerp(y, YMax(), point.y)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
