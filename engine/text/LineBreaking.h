#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/text/ShapedText.h"

namespace Engine {

struct TextLine {
    int First = 0;
    int End = 0;         // after the last character, spaces and the line feed included
    float Width = 0.0f;  // without the spaces at the end
    float Ascent = 0.0f;
    float Descent = 0.0f;
    bool SplitsWord = false;

    float Height() const { return Ascent + Descent; }
};

/// Fills lines of at most `width` greedily. There is always at least one line.
std::vector<TextLine> BreakLines(const ShapedText& text, float size, float width);

/// The widest line and the height of all.
Vector2 MeasureLines(const std::vector<TextLine>& lines, float lineSpacing);

}  // namespace Engine
