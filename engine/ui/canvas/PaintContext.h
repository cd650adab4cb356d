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

    /// The pixels for one local unit at which to rasterise glyphs: exact for a graphic that is not scaled, and else in
    /// coarse steps, so that an animation does not fill the atlas.
    float GlyphScale() const;
    /// Makes the list take glyph pixels, measured from a local point. Where they are the screen's own, they line up.
    void UseGlyphPixels(Vector2 origin) const;
};

}  // namespace Engine
