#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

/// The one glyph atlas that all text and icons share, and its texture.
class GlyphTexture {
public:
    /// A glyph in whole pixels, y up, and where the texture holds it.
    struct Quad {
        Rect Area;
        Rect Uv;
    };

    static GlyphTexture& Get();
    GlyphTexture() = default;
    GlyphTexture(const GlyphTexture&) = delete;
    GlyphTexture& operator=(const GlyphTexture&) = delete;
    ~GlyphTexture();

    /// `pen` is in pixels, y up. The area is empty for a glyph without ink.
    Quad Place(const Font& font, uint32_t glyph, float pixelsPerEm, Vector2 pen);

    /// Quads are good for as long as this stays the same.
    int Generation() const { return m_Atlas.Generation(); }

    const Ref<Texture>& GetTexture();
    /// Hands the new glyphs to the texture; call it before drawing.
    void Upload();

private:
    // A screen needs far fewer glyphs than the largest side holds, and each texel is kept twice: here, where the
    // texture takes it from, and by the driver.
    static constexpr int c_FirstSide = 1024;
    static constexpr int c_LargestSide = 2048;

    GlyphAtlas m_Atlas{c_FirstSide, c_LargestSide};
    Ref<Texture> m_Texture;
};

}  // namespace Engine
