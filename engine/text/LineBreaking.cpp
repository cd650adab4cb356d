/*
 * Cuts shaped text into lines and measures them. BreakLines alternates between FindLineEnd, which
 * picks where a line stops, and MeasureLine, which fills in its width and height, each line
 * starting where the last one ended. Advances are in ems and are scaled by the size of each
 * character's own span.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>

namespace Engine {
namespace {

// A box made exactly as wide as its text must hold it in spite of rounding.
constexpr float c_WidthTolerance = 0.05f;

TextLine FindLineEnd(const ShapedText& text, int first, float size, float width) {
    const auto units = text.Units();
    int lastBreak = first;
    int lastCluster = first;
    float pen = 0.0f;
    for (int i = first; i < text.Length(); ++i) {
        if (units[i].EndsLine) {
            return {first, i + 1};
        }
        // Noted before the width test, so the character that overflows may itself begin the next
        // line.
        lastBreak = units[i].MayBreakBefore ? i : lastBreak;
        lastCluster = units[i].StartsCluster ? i : lastCluster;
        pen += units[i].Advance * text.Source().StyleAt(i).SizeFor(size);
        // Spaces may run past the edge. A line keeps at least one cluster however narrow the
        // width, or BreakLines would never advance.
        if (pen > width + c_WidthTolerance && !units[i].IsSpace && lastCluster > first) {
            return {
                .First = first, .End = lastBreak > first ? lastBreak : lastCluster, .SplitsWord = lastBreak == first};
        }
    }
    return {first, text.Length()};
}

void MeasureLine(const ShapedText& text, float size, TextLine& line) {
    // Only an empty line takes its height from the base size; otherwise the largest character
    // decides, spaces included.
    float largest = line.First == line.End ? size : 0.0f;
    float pen = 0.0f;
    for (int i = line.First; i < line.End; ++i) {
        const float characterSize = text.Source().StyleAt(i).SizeFor(size);
        largest = std::max(largest, characterSize);
        pen += text.Units()[i].Advance * characterSize;
        if (!text.Units()[i].IsSpace) {
            line.Width = pen;
        }
    }
    line.Ascent = text.MainFont().Ascent() * largest;
    line.Descent = text.MainFont().Descent() * largest;
}

}  // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float size, float width) {
    std::vector<TextLine> lines;
    int first = 0;
    bool more = true;
    while (more) {
        TextLine line = FindLineEnd(text, first, size, width);
        MeasureLine(text, size, line);
        lines.push_back(line);
        first = line.End;
        // A final line feed opens one more, empty line: "a\n" gives [0, 2) and [2, 2). The test
        // for a line that is not empty ends the loop there and keeps the index from becoming -1
        // for an empty text.
        more = first < text.Length() || (line.End > line.First && text.Units()[first - 1].EndsLine);
    }
    return lines;
}

Vector2 MeasureLines(const std::vector<TextLine>& lines, float lineSpacing) {
    Vector2 extent{};
    for (const TextLine& line : lines) {
        extent.x = std::max(extent.x, line.Width);
        // Spacing applies between lines only: three lines of 10 at 1.2 make 12 + 12 + 10 = 34.
        extent.y += line.Height() * (&line == &lines.back() ? 1.0f : lineSpacing);
    }
    return extent;
}

}  // namespace Engine
