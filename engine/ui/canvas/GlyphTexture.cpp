#include "engine/ui/canvas/GlyphTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/ProcessState.h"

namespace Engine {

GlyphTexture& GlyphTexture::Get() {
    return ProcessState<GlyphTexture>();
}

GlyphTexture::Quad GlyphTexture::Place(const Font& font, uint32_t glyph, float pixelsPerEm, Vector2 pen) {
    if (!(pixelsPerEm > 0.0f) || !std::isfinite(pixelsPerEm + pen.x + pen.y)) {
        return {};
    }
    const float stretch = std::max(pixelsPerEm / GlyphAtlas::c_LargestPixelsPerEm, 1.0f);
    const Vector2 origin(std::floor(pen.x), std::round(pen.y));
    const AtlasGlyph found = m_Atlas.Find(font, glyph, pixelsPerEm, pen.x - origin.x);

    // The atlas's top row is the texture's first, which is its bottom: v runs against y.
    const Vector2 size = found.Size;
    const Vector2 lowerLeft = Vector2(found.Bearing) - Vector2(0.0f, size.y);
    const Vector2 uv = Vector2(found.Position) + Vector2(0.0f, size.y);
    const auto side = static_cast<float>(m_Atlas.Side());
    return {{origin + lowerLeft * stretch, size * stretch}, {uv / side, Vector2(size.x, -size.y) / side}};
}

const Ref<Texture>& GlyphTexture::GetTexture() {
    if (!m_Texture) {
        m_Texture = Texture2D::Create(m_Atlas.Side(), m_Atlas.Side(), TextureFormat::Alpha8);
    }
    return m_Texture;
}

void GlyphTexture::Upload() {
    const Vector2Int rows = m_Atlas.TakeChangedRows();
    const int side = m_Atlas.Side();
    Texture2D& texture = *GetTexture().As<Texture2D>();
    if (texture.Width() != side) {
        texture.Reinitialize(side, side, TextureFormat::Alpha8, false);
    }
    if (rows.y > rows.x) {
        const auto pixels = m_Atlas.Pixels().subspan(static_cast<std::size_t>(rows.x) * side,
                                                     static_cast<std::size_t>(rows.y - rows.x) * side);
        texture.UpdateRows(rows.x, pixels);
    }
}

}  // namespace Engine
