#pragma once

#include "engine/graphics/draw/DrawList.h"

namespace Engine {

/// What a graphic paints with. The list's space is pixels, and its transform and material are already set.
struct PaintContext {
    DrawList& List;
    Matrix4x4 LocalToList{1.0f};
    /// Of the canvas, whatever the graphic's own scale.
    float PixelsPerUnit = 1.0f;
    /// The graphic's tint, faded by its canvas groups.
    Color Tint = Color::White();
    /// Its gradient across its rectangle; null without one.
    const CornerColors* Shade = nullptr;

    /// `color` as it is to be shown at the corners of the rectangle.
    CornerColors Corners(const Color& color) const;
    /// And at a point of that rectangle.
    Color At(const Color& color, const Rect& area, Vector2 point) const;
};

}  // namespace Engine
