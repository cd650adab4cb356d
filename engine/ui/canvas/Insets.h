#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/reflection/TypeOf.h"

namespace Engine {

/// Distances inwards from the edges of a rectangle. Content writes `8`, `[horizontal, vertical]`,
/// `[left, right, top, bottom]` or a map.
struct Insets {
    static void Describe(TypeBuilder<Insets>& type);

    Rect Shrink(const Rect& area) const {
        return Rect::MinMax(area.XMin() + Left, area.YMin() + Bottom, area.XMax() - Right, area.YMax() - Top);
    }
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Insets&) const = default;

    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

/// The radii of a rectangle's corners. Content writes one number or `[top left, top right, bottom right, bottom left]`.
struct CornerRadii {
    static void Describe(TypeBuilder<CornerRadii>& type);

    CornerRadii(float all = 0.0f) : Values(all) {}
    bool operator==(const CornerRadii&) const = default;

    Vector4 Values;
};

}  // namespace Engine
