#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/ShapedText.h"

namespace Engine {

struct PlacedGlyph {
    const Font* Face = nullptr;
    uint32_t Index = 0;
    Vector2 Pen{};  // on the baseline
    float Size = 0.0f;
    int Character = 0;
};

/// The cell of one UTF-16 unit: as wide as its advance, as high as its line.
struct PlacedCharacter {
    Vector2 Min{};
    Vector2 Max{};
    float Baseline = 0.0f;
    bool IsShown = false;  // false when it was cut off or is on another page
};

/// A shaped text set into a box. Positions are measured from the box's top left corner, y down.
class TextLayout {
public:
    static constexpr float c_Unlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextFormat& format, Vector2 box);

    /// The room that the text needs within the limits; an auto-sized text first shrinks towards them.
    static Vector2 Measure(const ShapedText& text, const TextFormat& format, Vector2 limits = Vector2(c_Unlimited));

    /// The size that auto-sizing chose.
    float FontSize() const { return m_FontSize; }
    int LineCount() const { return m_LineCount; }
    int PageCount() const { return m_PageCount; }

    /// Whether the whole text would need more room than the box has.
    bool IsOverflowing() const { return m_IsOverflowing; }

    /// The extent of the lines that are shown.
    Vector2 Extent() const { return m_Extent; }

    const std::vector<PlacedGlyph>& Glyphs() const { return m_Glyphs; }
    const std::vector<PlacedCharacter>& Characters() const { return m_Characters; }

    /// The character whose cell, grown by `slack`, holds the point; the nearest of several; -1 for none.
    int CharacterAt(Vector2 point, float slack = 0.0f) const;

    /// The cell, without width, of a caret in front of a character (or behind the last).
    PlacedCharacter CaretAt(int position) const;

    /// The caret position closest to a point.
    int NearestCaret(Vector2 point) const;

private:
    std::vector<TextLine> SelectPage(const std::vector<TextLine>& lines, const TextFormat& format, float height);
    void PlaceLine(const ShapedText& text, const TextLine& line, Vector2 topLeft);
    void PlaceEllipsis(const ShapedText& text, const TextLine& line, Vector2 topLeft);

    float m_FontSize = 0.0f;
    int m_LineCount = 0;
    int m_PageCount = 1;
    bool m_IsOverflowing = false;
    Vector2 m_Extent{};
    PlacedCharacter m_EndCaret;
    std::vector<PlacedGlyph> m_Glyphs;
    std::vector<PlacedCharacter> m_Characters;
};

}  // namespace Engine
