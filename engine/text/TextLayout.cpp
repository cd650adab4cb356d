/*
 * Places shaped text in a box and answers where characters and carets are. The constructor settles
 * the font size first, breaks the lines at it, picks those to show and, from top to bottom,
 * shortens, aligns and places each one. PlaceLine fills a cell per character and the list of
 * glyphs; CharacterAt, CaretAt and NearestCaret then work from the cells alone. Advances and
 * offsets in ems become lengths by multiplying with the size of the character's span. The y axis
 * points down.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float c_FitTolerance = 0.05f;

std::vector<TextLine> LinesAt(const ShapedText& text, const TextFormat& format, float size, Vector2 box) {
    // Without wrapping only line feeds end a line.
    return BreakLines(text, size, format.Wrap ? box.x : TextLayout::c_Unlimited);
}

bool Exceeds(Vector2 extent, Vector2 box) {
    return extent.x > box.x + c_FitTolerance || extent.y > box.y + c_FitTolerance;
}

bool FitsAt(const ShapedText& text, const TextFormat& format, float size, Vector2 box) {
    const std::vector<TextLine> lines = LinesAt(text, format, size, box);
    // A size at which a word has to be split does not fit, so automatic sizing shrinks the text
    // further first.
    return !Exceeds(MeasureLines(lines, format.LineSpacing), box) && std::ranges::none_of(lines, &TextLine::SplitsWord);
}

float ChooseSize(const ShapedText& text, const TextFormat& format, Vector2 box) {
    if (!format.AutoSize || format.MinSize >= format.Size || FitsAt(text, format, format.Size, box)) {
        return format.Size;
    }
    // Few distinct sizes keep the glyph atlas small.
    constexpr float c_Steps = 32.0f;
    const float step = (format.Size - format.MinSize) / c_Steps;
    float fits = format.MinSize;
    // A binary search with strides 16, 8, 4, 2 and 1, which relies on a text that fits at one size
    // also fitting at smaller ones. From 10 to 42 a step is 1: it tries 26, then 34 or 18, and
    // ends at 41 at most, as 42 has already failed. The smallest size is returned untested, so the
    // text may still overflow at it.
    for (float stride = c_Steps / 2.0f; stride >= 1.0f; stride /= 2.0f) {
        if (FitsAt(text, format, fits + stride * step, box)) {
            fits += stride * step;
        }
    }
    return fits;
}

ShapedGlyph EllipsisOf(const ShapedText& text) {
    std::vector<ShapedGlyph> glyphs;
    text.MainFont().Shape(u"\u2026", 0, 1, false, glyphs);
    return glyphs.front();
}

/// Drops characters from the end until the line has at most `width`.
void ShortenLine(const ShapedText& text, float size, float width, TextLine& line) {
    float pen = 0.0f;
    // The line starts out empty and grows with each character that fits, so it stays empty if none
    // does, as when the width is negative.
    const int end = std::exchange(line.End, line.First);
    line.Width = 0.0f;
    for (int i = line.First; i < end; ++i) {
        pen += text.Units()[i].Advance * text.Source().StyleAt(i).SizeFor(size);
        if (pen > width) {
            return;
        }
        const bool endsCluster = i + 1 == end || text.Units()[i + 1].StartsCluster;
        // Ends only after a whole cluster and never on a space, so that an ellipsis follows the
        // last visible character: "ab cd" with room up to the space becomes "ab".
        if (endsCluster && !text.Units()[i].IsSpace) {
            line.End = i + 1;
            line.Width = pen;
        }
    }
}

float DistanceToCell(const PlacedCharacter& cell, Vector2 point) {
    return glm::distance(point, glm::clamp(point, cell.Min, cell.Max));
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Vector2 box)
    : m_FontSize(ChooseSize(text, format, box)), m_Characters(text.Length()) {
    const std::vector<TextLine> all = LinesAt(text, format, m_FontSize, box);
    // Counts the lines of the whole text, not just those shown.
    m_LineCount = static_cast<int>(all.size());
    // An empty text takes a line's height, but has nothing that could spill out of a collapsed box.
    m_IsOverflowing = text.Length() > 0 && Exceeds(MeasureLines(all, format.LineSpacing), box);

    // Every mode but Overflow drops lines that do not fit the height.
    std::vector<TextLine> lines = format.Overflow == TextOverflow::Overflow ? all : SelectPage(all, format, box.y);
    m_Extent.y = MeasureLines(lines, format.LineSpacing).y;

    const int alignment = static_cast<int>(format.Alignment);
    // Alignments are numbered row by row, three to a row: 5 gives (2, 1) / 2 = (1, 0.5), the right
    // edge at middle height.
    const Vector2 anchor = Vector2(alignment % 3, alignment / 3) / 2.0f;
    const bool ellipsis = format.Overflow == TextOverflow::Ellipsis;
    float top = (box.y - m_Extent.y) * anchor.y;
    for (TextLine& line : lines) {
        const bool tooWide = line.Width > box.x + c_FitTolerance;
        // True for the last line shown when a cut by height left text behind it.
        const bool moreFollows = &line == &lines.back() && line.End < text.Length();
        float markWidth = 0.0f;
        if (ellipsis && (tooWide || moreFollows)) {
            markWidth = EllipsisOf(text).Advance * m_FontSize;
            // Room for the mark is set aside first, and its width counts in the alignment below.
            ShortenLine(text, m_FontSize, box.x - markWidth, line);
        } else if (tooWide && format.Overflow == TextOverflow::Truncate) {
            ShortenLine(text, m_FontSize, box.x, line);
        }

        const Vector2 topLeft((box.x - line.Width - markWidth) * anchor.x, top);
        PlaceLine(text, line, topLeft);
        if (markWidth > 0.0f) {
            PlaceEllipsis(text, line, topLeft);
        }
        m_Extent.x = std::max(m_Extent.x, line.Width + markWidth);
        top += line.Height() * format.LineSpacing;
    }
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, Vector2 limits) {
    // BreakLines gives even an empty text one line, whose height would be reported here.
    if (text.Length() == 0) {
        return {0.0f, 0.0f};
    }
    return MeasureLines(LinesAt(text, format, ChooseSize(text, format, limits), limits), format.LineSpacing);
}

// A page always takes one line, so that a box that is a little too low does not go blank.
std::vector<TextLine> TextLayout::SelectPage(const std::vector<TextLine>& lines, const TextFormat& format,
                                             float height) {
    std::vector<std::vector<TextLine>> pages(1);
    float top = 0.0f;
    for (const TextLine& line : lines) {
        // The line's height is tested without spacing, since nothing need follow it: lines of 10
        // at spacing 1.2 start at 0, 12 and 24, so three fit a height of 34.
        if (!pages.back().empty() && top + line.Height() > height + c_FitTolerance) {
            pages.emplace_back();
            top = 0.0f;
        }
        pages.back().push_back(line);
        top += line.Height() * format.LineSpacing;
    }
    if (format.Overflow != TextOverflow::Page) {
        return pages.front();
    }
    m_PageCount = static_cast<int>(pages.size());
    // Pages count from 1, and a number out of range shows the nearest page: 9 of 3 shows the
    // third.
    return pages[std::clamp(format.Page, 1, m_PageCount) - 1];
}

void TextLayout::PlaceLine(const ShapedText& text, const TextLine& line, Vector2 topLeft) {
    const auto units = text.Units();
    const auto sizeAt = [&](int position) { return text.Source().StyleAt(position).SizeFor(m_FontSize); };
    const float baseline = topLeft.y + line.Ascent;
    const float bottom = topLeft.y + line.Height();

    // The spaces at the end hang outside the line, whatever its direction.
    int inkEnd = line.End;
    while (inkEnd > line.First && units[inkEnd - 1].IsSpace) {
        --inkEnd;
    }
    std::vector<int> order = text.VisualOrder(line.First, inkEnd);
    // They follow in logical order, to the right of the reordered part.
    for (int i = inkEnd; i < line.End; ++i) {
        order.push_back(i);
    }

    float pen = topLeft.x;
    for (const int i : order) {
        const float right = pen + units[i].Advance * sizeAt(i);
        m_Characters[i] = {{pen, topLeft.y}, {right, bottom}, baseline, true};
        pen = right;
    }
    // Each line overwrites this, so the last one placed decides. After a final line feed that is
    // the empty line, where typing would go on.
    m_EndCaret = {{pen, topLeft.y}, {pen, bottom}, baseline, true};

    for (int i = line.First; i < inkEnd; ++i) {
        float left = m_Characters[i].Min.x;
        // The first unit of a cluster holds its glyphs, but from right to left its cell is the
        // rightmost. With cells at 20 and 10, drawing must start at 10.
        for (int next = i + 1; next < inkEnd && !units[next].StartsCluster; ++next) {
            left = std::min(left, m_Characters[next].Min.x);
        }
        const float size = sizeAt(i);
        for (const ShapedGlyph& glyph : text.GlyphsOf(units[i])) {
            // Glyph offsets have y up, hence the minus.
            const Vector2 origin(left + glyph.Offset.x * size, baseline - glyph.Offset.y * size);
            m_Glyphs.push_back({units[i].Face, glyph.Index, origin, size, i});
            left += glyph.Advance * size;
        }
    }
}

void TextLayout::PlaceEllipsis(const ShapedText& text, const TextLine& line, Vector2 topLeft) {
    const Vector2 pen = topLeft + Vector2(line.Width, line.Ascent);
    // The mark belongs to the last character kept, or to position 0 if there is none before it.
    m_Glyphs.push_back({&text.MainFont(), EllipsisOf(text).Index, pen, m_FontSize, std::max(line.End - 1, 0)});
}

int TextLayout::CharacterAt(Vector2 point, float slack) const {
    int nearest = -1;
    for (size_t i = 0; i < m_Characters.size(); ++i) {
        const float distance = DistanceToCell(m_Characters[i], point);
        // Slack shrinks to the best distance so far. Equal distances pass, so on the edge between
        // two cells the later character wins; -1 means none was near enough.
        if (m_Characters[i].IsShown && distance <= slack) {
            nearest = static_cast<int>(i);
            slack = distance;
        }
    }
    return nearest;
}

PlacedCharacter TextLayout::CaretAt(int position) const {
    // The position after the last character is valid and gives the end caret, as does any other
    // outside the text.
    if (position < 0 || position >= static_cast<int>(m_Characters.size())) {
        return m_EndCaret;
    }
    PlacedCharacter caret = m_Characters[position];
    caret.Max.x = caret.Min.x;
    return caret;
}

int TextLayout::NearestCaret(Vector2 point) const {
    // Being on the right line counts for more than being near along it.
    constexpr float c_LineWeight = 1000.0f;
    int nearest = 0;
    float least = c_Unlimited;
    // Includes the position past the last character, for the end caret.
    for (int i = 0; i <= static_cast<int>(m_Characters.size()); ++i) {
        const PlacedCharacter caret = CaretAt(i);
        const Vector2 gap = glm::abs(point - glm::clamp(point, caret.Min, caret.Max));
        const float distance = gap.x + gap.y * c_LineWeight;
        if (caret.IsShown && distance < least) {
            nearest = i;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace Engine
