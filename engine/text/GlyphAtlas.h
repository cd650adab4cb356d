#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/text/Font.h"

namespace Engine {

/// Where a glyph lies in the atlas, in pixels from the top left. It includes a blank border for filtering.
struct AtlasGlyph {
    Vector2Int Position{};
    Vector2Int Size{};
    Vector2Int Bearing{};  // of the top left pixel from the pen, y up
};

/// Glyphs rasterised at the very size at which they are shown, which is what keeps text crisp at every window scale.
/// When it is full it doubles its side, up to its largest, keeping every glyph where it was; when it is full at its
/// largest it starts again. Either counts a new generation, and whoever holds an AtlasGlyph, or coordinates divided by
/// the side, must then ask again.
class GlyphAtlas {
public:
    /// Larger glyphs are drawn by stretching.
    static constexpr float c_LargestPixelsPerEm = 320.0f;

    /// Of one side for good, or starting small, as most screens need only a few glyphs, and growing to `largestSide`.
    explicit GlyphAtlas(int side);
    GlyphAtlas(int side, int largestSide);

    /// `shift` is the fraction of a pixel, in [0, 1), by which the pen stands right of a pixel's edge.
    AtlasGlyph Find(const Font& font, uint32_t glyph, float pixelsPerEm, float shift);

    int Side() const { return m_Side; }
    int Generation() const { return m_Generation; }

    /// One byte of coverage for each pixel, top row first.
    std::span<const uint8_t> Pixels() const { return m_Pixels; }

    /// The rows [x, y) that changed since the last call.
    Vector2Int TakeChangedRows();

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    Vector2Int Allocate(Vector2Int size);
    /// Doubles the side, the pixels where they were; false at the largest.
    bool Grow();
    AtlasGlyph Store(const GlyphBitmap& bitmap);

    int m_Side;
    int m_LargestSide;
    int m_Generation = 0;
    std::vector<uint8_t> m_Pixels;
    std::vector<Shelf> m_Shelves;
    std::map<std::tuple<const Font*, uint32_t, int, int>, AtlasGlyph> m_Glyphs;
    Vector2Int m_ChangedRows{};
};

}  // namespace Engine
