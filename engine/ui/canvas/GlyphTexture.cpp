#include "engine/ui/canvas/GlyphTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/ProcessState.h"

namespace Engine {

GlyphTexture& GlyphTexture::Get() {
    return ProcessState<GlyphTexture>();
}

GlyphTexture::~GlyphTexture() {
    // The texture shows the atlas's pixels, and must not outlive them.
    DestroyImmediate(m_Texture.Get());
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
        const Ref<Texture2D> texture = Texture2D::Create(1, 1, TextureFormat::Alpha8);
        texture->ShowPixelsOf(m_Atlas.Side(), m_Atlas.Side(), m_Atlas.Pixels(), {0, m_Atlas.Side()});
        m_Texture = texture;
    }
    return m_Texture;
}

void GlyphTexture::Upload() {
    const Vector2Int rows = m_Atlas.TakeChangedRows();
    // The atlas keeps its pixels, and may have moved them to grow.
    GetTexture().As<Texture2D>()->ShowPixelsOf(m_Atlas.Side(), m_Atlas.Side(), m_Atlas.Pixels(), rows);
}

}  // namespace Engine
