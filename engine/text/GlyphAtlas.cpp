/*
 * Rasterises glyphs on demand and packs their coverage into one square bitmap. Find rounds a
 * request to a coarse key and answers from its cache; on a miss, Store gets a place from Allocate
 * and copies the picture there. Places lie on shelves, strips stacked from the top and filled from
 * left to right. When no shelf has room and no new one fits below, Grow enlarges the square, or
 * Allocate clears it and starts over.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

GlyphAtlas::GlyphAtlas(int side) : GlyphAtlas(side, side) {}

GlyphAtlas::GlyphAtlas(int side, int largestSide)
    : m_Side(side), m_LargestSide(std::max(side, largestSide)), m_Pixels(static_cast<size_t>(side) * side) {}

AtlasGlyph GlyphAtlas::Find(const Font& font, uint32_t glyph, float pixelsPerEm, float shift) {
    constexpr float c_SizeSteps = 8.0f;
    // Nobody sees a fraction of a pixel in large text, and every shift is another picture to keep.
    constexpr float c_SmallText = 40.0f;
    const float shiftSteps = pixelsPerEm < c_SmallText ? 4.0f : pixelsPerEm < 2.0f * c_SmallText ? 2.0f : 1.0f;

    // Rounding to eighths of a pixel lets near sizes share a picture: 13.3 becomes 106 and is
    // drawn at 13.25. Likewise a shift of 0.6 in small text becomes step 2, drawn at 0.5.
    const int size = static_cast<int>(std::lround(std::clamp(pixelsPerEm, 1.0f, c_LargestPixelsPerEm) * c_SizeSteps));
    const int step = static_cast<int>(shift * shiftSteps);
    const auto key = std::make_tuple(&font, glyph, size, step);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) {
        return known->second;
    }
    const AtlasGlyph stored = Store(font.Rasterize(glyph, size / c_SizeSteps, step / shiftSteps));
    m_Glyphs.emplace(key, stored);
    return stored;
}

Vector2Int GlyphAtlas::TakeChangedRows() {
    return std::exchange(m_ChangedRows, Vector2Int(0, 0));
}

Vector2Int GlyphAtlas::Allocate(Vector2Int size) {
    constexpr int c_HeightStep = 8;
    // Rounded up to a multiple of 8, glyphs of similar height share a shelf: 13 and 16 both look
    // for one of 16.
    const int height = std::min((size.y + c_HeightStep - 1) / c_HeightStep * c_HeightStep, m_Side);
    for (Shelf& shelf : m_Shelves) {
        if (shelf.Height == height && shelf.Used + size.x <= m_Side) {
            return {std::exchange(shelf.Used, shelf.Used + size.x), shelf.Top};
        }
    }

    int top = m_Shelves.empty() ? 0 : m_Shelves.back().Top + m_Shelves.back().Height;
    if (top + height > m_Side && Grow()) {
        return Allocate(size);
    }
    if (top + height > m_Side) {
        m_Shelves.clear();
        m_Glyphs.clear();
        std::ranges::fill(m_Pixels, 0);
        ++m_Generation;
        top = 0;
    }
    m_Shelves.push_back({top, height, size.x});
    return {0, top};
}

bool GlyphAtlas::Grow() {
    if (m_Side >= m_LargestSide) {
        return false;
    }
    const int side = std::min(2 * m_Side, m_LargestSide);
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side);
    for (int row = 0; row < m_Side; ++row) {
        std::copy_n(m_Pixels.begin() + row * m_Side, m_Side, pixels.begin() + row * side);
    }
    m_Pixels = std::move(pixels);
    m_Side = side;
    // With a wider side each row lies elsewhere in the buffer, so all of them count as changed.
    m_ChangedRows = {0, side};
    ++m_Generation;
    return true;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const Vector2Int size = bitmap.Size + 2;
    // Find caches this empty result as well, so a blank glyph is not rasterised again.
    if (bitmap.Coverage.empty() || size.x > m_LargestSide || size.y > m_LargestSide) {
        return {};
    }
    // This may change m_Side and replace m_Pixels, so the copy below must come after it.
    const Vector2Int position = Allocate(size);
    for (int row = 0; row < bitmap.Size.y; ++row) {
        std::copy_n(bitmap.Coverage.begin() + row * bitmap.Size.x, bitmap.Size.x,
                    m_Pixels.begin() + (position.y + row + 1) * m_Side + position.x + 1);
    }
    const bool unchanged = m_ChangedRows.x == m_ChangedRows.y;
    // An empty range must stay out of the minimum: after {0, 0}, a glyph on rows 40 to 56 gives
    // {40, 56}, not {0, 56}.
    m_ChangedRows.x = unchanged ? position.y : std::min(m_ChangedRows.x, position.y);
    m_ChangedRows.y = std::max(m_ChangedRows.y, position.y + size.y);
    return {position, size, bitmap.Bearing + Vector2Int(-1, 1)};
}

}  // namespace Engine
