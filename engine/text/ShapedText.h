#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

/// A text turned into glyphs, with the places where a line may break. It does not depend on a size or a box, so one
/// shaping serves every measurement and layout of the text.
class ShapedText {
public:
    /// One UTF-16 unit. The units of a ligature or a surrogate pair share its width; the first holds its glyphs.
    struct Unit {
        const Font* Face = nullptr;
        float Advance = 0.0f;  // ems
        int FirstGlyph = 0;
        int GlyphCount = 0;
        uint8_t Level = 0;  // of bidirectional embedding; odd runs from right to left
        bool StartsCluster = true;
        bool MayBreakBefore = false;
        bool IsSpace = false;
        bool EndsLine = false;
    };

    static constexpr float c_SpriteWidth = 1.2f;  // ems

    ShapedText() : ShapedText("", {}) {}
    ShapedText(std::string_view text, const TextStyle& style);

    const RichText& Source() const { return m_Source; }
    std::span<const Unit> Units() const { return m_Units; }
    int Length() const { return static_cast<int>(m_Units.size()); }
    std::span<const ShapedGlyph> GlyphsOf(const Unit& unit) const;

    /// Decides the line height and draws the ellipsis.
    const Font& MainFont() const { return *m_MainFont; }

    /// The positions of [first, end) in the order in which they are seen from left to right.
    std::vector<int> VisualOrder(int first, int end) const;

private:
    void ChooseFonts(FontWeight weight);
    void FindDirections();
    void FindBreaks();
    void ShapeRun(int first, int end, float letterSpacing);

    RichText m_Source;
    const Font* m_MainFont = nullptr;
    std::vector<Unit> m_Units;
    std::vector<ShapedGlyph> m_Glyphs;
};

}  // namespace Engine
