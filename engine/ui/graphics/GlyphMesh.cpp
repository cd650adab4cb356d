#include "engine/ui/graphics/GlyphMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Fonts.h"
#include "engine/ui/canvas/GlyphTexture.h"

namespace Engine {

void GlyphMesh::Paint(const PaintContext& context, const ShapedText& text, const TextLayout& layout, const Rect& area,
                      const Color& color, const SpriteAsset* sprites) {
    GlyphTexture& atlas = GlyphTexture::Get();
    if (m_Scale != context.GlyphScale() || m_Generation != atlas.Generation()) {
        m_Scale = context.GlyphScale();
        m_Generation = atlas.Generation();
        Build(text, layout, sprites);
    }

    // A colour from a tag replaces the text's own, but fades with it.
    const auto colorOf = [&](const std::optional<Color>& own) {
        return own ? own->WithAlpha(own->a * color.a) : color;
    };
    const Rect box(Vector2(0.0f, -area.height) * m_Scale, area.Size() * m_Scale);
    for (size_t i = 0; i < m_Corners.size(); ++i) {
        m_Corners[i].Tint = context.At(colorOf(m_OwnColors[i / 4]), box, m_Corners[i].Position);
    }

    context.UseGlyphPixels({area.XMin(), area.YMax()});
    context.List.AddQuads(m_Corners, atlas.GetTexture());
    for (const Ornament& ornament : m_Ornaments) {
        if (ornament.Picture) {
            context.List.AddQuad(ornament.Area, Color::White().WithAlpha(color.a) * context.Tint,
                                 ornament.Picture->Texture(), ornament.Picture->UV());
        } else {
            context.List.AddQuad(ornament.Area, context.At(colorOf(ornament.OwnColor), box, ornament.Area.Center()));
        }
    }
}

void GlyphMesh::Build(const ShapedText& text, const TextLayout& layout, const SpriteAsset* sprites) {
    m_Corners.clear();
    m_OwnColors.clear();
    m_Ornaments.clear();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        AddGlyph(glyph, text.Source().StyleAt(glyph.Character).Color);
    }
    for (int i = 0; i < text.Length(); ++i) {
        const PlacedCharacter& cell = layout.Characters()[i];
        const SpanStyle& style = text.Source().StyleAt(i);
        if (cell.IsShown && !style.Sprite.empty()) {
            AddSprite(cell, style, style.SizeFor(layout.FontSize()), sprites);
        } else if (cell.IsShown && HasStyle(style.Styles, FontStyles::Underline)) {
            AddUnderline(cell, style, style.SizeFor(layout.FontSize()));
        }
    }
}

void GlyphMesh::AddGlyph(const PlacedGlyph& glyph, const std::optional<Color>& color) {
    const Vector2 pen = Vector2(glyph.Pen.x, -glyph.Pen.y) * m_Scale;
    const auto [area, uv] = GlyphTexture::Get().Place(*glyph.Face, glyph.Index, glyph.Size * m_Scale, pen);
    if (area.width <= 0.0f) {
        return;
    }
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        m_Corners.push_back({area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner});
    }
    m_OwnColors.push_back(color);
}

void GlyphMesh::AddSprite(const PlacedCharacter& cell, const SpanStyle& style, float size, const SpriteAsset* sprites) {
    // Centred on the capitals beside it.
    constexpr float c_Side = 1.15f;
    constexpr float c_HalfCapHeight = 0.364f;
    const float side = c_Side * size;
    const Vector2 middle((cell.Min.x + cell.Max.x) / 2.0f, cell.Baseline - c_HalfCapHeight * size);

    std::string_view iconName = style.Sprite;
    if (sprites != nullptr) {
        if (const auto entry = sprites->Sprites.find(style.Sprite); entry != sprites->Sprites.end() && entry->second) {
            const Vector2 native = glm::max(entry->second->Rect().Size(), 1.0f);
            const Vector2 extent = native * side / std::max(native.x, native.y);
            const Rect area((Vector2(middle.x, -middle.y) - extent / 2.0f) * m_Scale, extent * m_Scale);
            m_Ornaments.push_back({area, std::nullopt, entry->second});
            return;
        }
        if (const auto entry = sprites->Icons.find(style.Sprite); entry != sprites->Icons.end()) {
            iconName = entry->second;
        }
    }
    if (const std::optional<uint32_t> icon = Fonts::FindIcon(iconName)) {
        AddGlyph({&Fonts::Icons(), *icon, middle + Vector2(-side, side) / 2.0f, side}, style.Color);
    }
}

void GlyphMesh::AddUnderline(const PlacedCharacter& cell, const SpanStyle& style, float size) {
    constexpr float c_Depth = 0.12f;
    constexpr float c_Thickness = 0.06f;
    const float top = -std::round((cell.Baseline + c_Depth * size) * m_Scale);
    const float thickness = std::max(std::round(c_Thickness * size * m_Scale), 1.0f);
    m_Ornaments.push_back(
        {Rect::MinMax(cell.Min.x * m_Scale, top - thickness, cell.Max.x * m_Scale, top), style.Color});
}

}  // namespace Engine
