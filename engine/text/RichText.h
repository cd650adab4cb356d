#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// What the tags around a character ask for.
struct SpanStyle {
    FontStyles Styles = FontStyles::Normal;
    std::optional<Engine::Color> Color;
    float SizeFactor = 1.0f;
    float SizeOffset = 0.0f;
    int Link = -1;       // index into RichText::Links
    std::string Sprite;  // not empty for the one character that stands for an inline sprite

    float SizeFor(float baseSize) const;
};

struct TextLink {
    std::string Id;
    int First = 0;
    int Length = 0;
};

/// A text without its tags. Positions count UTF-16 units.
///
/// The tags are <b>, <i>, <u>, <color=#rrggbb[aa]|name>, <size=40|+4|80%>, <link=id>, <sprite name="id"> and <br>.
/// Anything else in angle brackets is ordinary text.
struct RichText {
    static RichText Parse(std::string_view text, const TextStyle& style);

    const SpanStyle& StyleAt(int position) const { return Spans[SpanOf[position]]; }

    std::u16string Characters;
    std::vector<int> SpanOf;  // for each character
    std::vector<SpanStyle> Spans;
    std::vector<TextLink> Links;
};

}  // namespace Engine
