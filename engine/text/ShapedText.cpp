/*
 * Shapes a parsed text into glyphs measured in ems. The constructor gives each unit a font and a
 * bidirectional level, marks where lines may break, and then shapes each stretch of units that
 * agree in font, level and span. Units refer to their glyphs by index into one shared list, which
 * GlyphsOf slices. Line breaking and layout later read the units, and VisualOrder puts one
 * finished line into reading order on screen.
 */
#include "engine/text/ShapedText.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "engine/text/Fonts.h"

namespace Engine {
namespace {

FontWeight StyledWeight(FontWeight weight, FontStyles styles) {
    // The maximum keeps a weight that is already above Bold.
    return HasStyle(styles, FontStyles::Bold) ? std::max(weight, FontWeight::Bold) : weight;
}

UBreakIterator* LineBreaker() {
    // One breaker serves all texts. FindBreaks points it at a new text each time, so two texts
    // must not use it at once.
    static const icu::LocalUBreakIteratorPointer s_Breaker([] {
        UErrorCode status = U_ZERO_ERROR;
        return ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    }());
    return s_Breaker.getAlias();
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : m_Source(RichText::Parse(text, style)),
      m_MainFont(&Fonts::ForText(StyledWeight(style.Weight, style.Styles))),
      m_Units(m_Source.Characters.size()) {
    if (m_Units.empty()) {
        return;
    }
    // Fonts and levels must be known before the loop below, which splits runs where they change.
    ChooseFonts(style.Weight);
    FindDirections();
    FindBreaks();

    int first = 0;
    for (int i = 1; i <= Length(); ++i) {
        // The end of the text closes the last run; it is tested first so that no unit past the end
        // is read.
        if (i == Length() || m_Units[i].Face != m_Units[first].Face || m_Units[i].Level != m_Units[first].Level ||
            m_Source.SpanOf[i] != m_Source.SpanOf[first]) {
            ShapeRun(first, i, style.LetterSpacing);
            first = i;
        }
    }
}

std::span<const ShapedGlyph> ShapedText::GlyphsOf(const Unit& unit) const {
    return std::span(m_Glyphs).subspan(unit.FirstGlyph, unit.GlyphCount);
}

std::vector<int> ShapedText::VisualOrder(int first, int end) const {
    std::vector<UBiDiLevel> levels;
    for (int i = first; i < end; ++i) {
        levels.push_back(m_Units[i].Level);
    }
    std::vector<int> order(levels.size());
    // Indices here count from 0, hence the shift below: levels 0 0 1 1 from position 10 give 10,
    // 11, 13, 12.
    ubidi_reorderVisual(levels.data(), end - first, order.data());
    for (int& position : order) {
        position += first;
    }
    return order;
}

// Control characters and inline sprites get no font.
void ShapedText::ChooseFonts(FontWeight weight) {
    for (int next = 0; next < Length();) {
        const int first = next;
        UChar32 character = 0;
        // Reads one or two units, so both halves of a surrogate pair get the same font and flags.
        U16_NEXT(m_Source.Characters, next, Length(), character);

        const SpanStyle& span = m_Source.StyleAt(first);
        const Font* face = nullptr;
        if (span.Sprite.empty() && u_charType(character) != U_CONTROL_CHAR) {
            const FontWeight styled = StyledWeight(weight, span.Styles);
            face = &Fonts::ForText(styled, HasStyle(span.Styles, FontStyles::Italic));
            // A character that neither font has stays with the text font.
            if (!face->Has(character) && Fonts::Fallback(styled).Has(character)) {
                face = &Fonts::Fallback(styled);
            }
        }
        for (int i = first; i < next; ++i) {
            m_Units[i].Face = face;
            // A line feed counts as a space too, so it adds nothing to a line's width. No-break
            // spaces do not count, as u_isWhitespace leaves them out.
            m_Units[i].IsSpace = u_isWhitespace(character);
            m_Units[i].EndsLine = character == '\n';
        }
    }
}

void ShapedText::FindDirections() {
    constexpr char16_t c_FirstRightToLeft = 0x0590;
    // Below the Hebrew block nothing runs from right to left, so the levels can stay 0. The
    // maximum needs at least one character, which the constructor's early return ensures.
    if (std::ranges::max(m_Source.Characters) < c_FirstRightToLeft) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    // The first character with a strong direction sets that of its paragraph, left to right if
    // there is none.
    ubidi_setPara(bidi.getAlias(), m_Source.Characters.data(), Length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    for (int i = 0; i < Length() && U_SUCCESS(status); ++i) {
        m_Units[i].Level = ubidi_getLevelAt(bidi.getAlias(), i);
    }
}

void ShapedText::FindBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = LineBreaker();
    ubrk_setText(breaker, m_Source.Characters.data(), Length(), &status);
    for (int position = ubrk_next(breaker); position != UBRK_DONE && position < Length();
         position = ubrk_next(breaker)) {
        m_Units[position].MayBreakBefore = true;
    }
}

void ShapedText::ShapeRun(int first, int end, float letterSpacing) {
    const Font* face = m_Units[first].Face;
    if (face == nullptr) {
        // Sprites and tabs have a fixed width; other control characters keep an advance of 0.
        constexpr float c_TabWidth = 1.5f;
        for (int i = first; i < end; ++i) {
            if (!m_Source.StyleAt(i).Sprite.empty()) {
                m_Units[i].Advance = c_SpriteWidth;
            } else if (m_Source.Characters[i] == '\t') {
                m_Units[i].Advance = c_TabWidth;
            }
        }
        return;
    }

    size_t glyph = m_Glyphs.size();
    face->Shape(m_Source.Characters, first, end - first, m_Units[first].Level % 2 == 1, m_Glyphs);
    // Glyphs are taken in groups of equal cluster. The next group's cluster serves as the end of
    // this one, so Shape must append clusters in rising order, in right-to-left runs too.
    while (glyph < m_Glyphs.size()) {
        const int cluster = m_Glyphs[glyph].Cluster;
        m_Units[cluster].FirstGlyph = static_cast<int>(glyph);
        // Spacing is added once per cluster, so a ligature is not pulled apart.
        float advance = letterSpacing;
        for (; glyph < m_Glyphs.size() && m_Glyphs[glyph].Cluster == cluster; ++glyph) {
            advance += m_Glyphs[glyph].Advance;
            ++m_Units[cluster].GlyphCount;
        }
        const int clusterEnd = glyph < m_Glyphs.size() ? m_Glyphs[glyph].Cluster : end;
        for (int i = cluster; i < clusterEnd; ++i) {
            // A ligature of three characters 0.9 em wide gives each 0.3, so a caret can stand
            // inside it.
            m_Units[i].Advance = advance / static_cast<float>(clusterEnd - cluster);
            m_Units[i].StartsCluster = i == cluster;
        }
    }
}

}  // namespace Engine
