#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/textures/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/PaintContext.h"
#include "engine/ui/graphics/TextAssets.h"

namespace Engine {

/// The quads of a laid-out text: glyphs, underlines and inline sprites. They are kept until the layout, the scale or
/// the atlas changes, so moving or fading a text looks nothing up.
class GlyphMesh {
public:
    void Invalidate() { m_Scale = 0.0f; }

    /// `area` is the box, in local space, that the layout was made for.
    void Paint(const PaintContext& context, const ShapedText& text, const TextLayout& layout, const Rect& area,
               const Color& color, const SpriteAsset* sprites = nullptr);

private:
    /// An underline, or with a picture an inline sprite.
    struct Ornament {
        Rect Area;
        std::optional<Color> OwnColor;
        Ref<Sprite> Picture;
    };

    void Build(const ShapedText& text, const TextLayout& layout, const SpriteAsset* sprites);
    void AddGlyph(const PlacedGlyph& glyph, const std::optional<Color>& color);
    void AddSprite(const PlacedCharacter& cell, const SpanStyle& style, float size, const SpriteAsset* sprites);
    void AddUnderline(const PlacedCharacter& cell, const SpanStyle& style, float size);

    // In glyph pixels from the box's top left corner, y up.
    std::vector<DrawVertex> m_Corners;
    std::vector<std::optional<Color>> m_OwnColors;  // for each quad
    std::vector<Ornament> m_Ornaments;
    float m_Scale = 0.0f;
    int m_Generation = 0;
};

}  // namespace Engine
