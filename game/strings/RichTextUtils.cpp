/*
 * Builds markup by joining strings; the text is neither parsed nor escaped, so tags already in it
 * pass through. The combined forms nest the simple ones with the colour innermost. Overloads that
 * take a colour value turn it into text with ColorText and hand on to the overload that takes a
 * string.
 */
#include "game/strings/RichTextUtils.h"

#include <algorithm>

#include "engine/core/text/Utf16.h"

namespace Quorvel {

std::string RichTextUtils::Bold(const AnyText& text) {
    return "<b>" + text.value + "</b>";
}

// Meant for use inside a bold run: in Bold("a" + NoBold("b") + "c") the bold closes before b and
// opens again before c. Outside such a run its tags have no partners.
std::string RichTextUtils::NoBold(const AnyText& text) {
    return "</b>" + text.value + "<b>";
}

std::string RichTextUtils::Italic(const AnyText& text) {
    return "<i>" + text.value + "</i>";
}

std::string RichTextUtils::NoItalic(const AnyText& text) {
    return "</i>" + text.value + "<i>";
}

std::string RichTextUtils::BoldItalic(const AnyText& text) {
    return Italic(Bold(text));
}

std::string RichTextUtils::NoBoldItalic(const AnyText& text) {
    return NoItalic(NoBold(text));
}

std::string RichTextUtils::Color(const AnyText& text, std::string_view color) {
    return "<color=" + std::string(color) + ">" + text.value + "</color>";
}

std::string RichTextUtils::Color(const AnyText& text, const Engine::Color& color) {
    return Color(text, ColorText(color));
}

// The colour is that of the surrounding text, not one for this text: a closing tag names no
// colour, so the tag that reopens the run has to repeat it.
std::string RichTextUtils::NoColor(const AnyText& text, std::string_view color) {
    return "</color>" + text.value + "<color=" + std::string(color) + ">";
}

std::string RichTextUtils::NoColor(const AnyText& text, const Engine::Color& color) {
    return NoColor(text, ColorText(color));
}

std::string RichTextUtils::ColorBold(const AnyText& text, std::string_view color) {
    return Bold(Color(text, color));
}

std::string RichTextUtils::ColorBold(const AnyText& text, const Engine::Color& color) {
    return ColorBold(text, ColorText(color));
}

std::string RichTextUtils::NoColorBold(const AnyText& text, std::string_view color) {
    return NoBold(NoColor(text, color));
}

std::string RichTextUtils::NoColorBold(const AnyText& text, const Engine::Color& color) {
    return NoColorBold(text, ColorText(color));
}

std::string RichTextUtils::ColorItalic(const AnyText& text, std::string_view color) {
    return Italic(Color(text, color));
}

std::string RichTextUtils::ColorItalic(const AnyText& text, const Engine::Color& color) {
    return ColorItalic(text, ColorText(color));
}

std::string RichTextUtils::NoColorItalic(const AnyText& text, std::string_view color) {
    return NoItalic(NoColor(text, color));
}

std::string RichTextUtils::NoColorItalic(const AnyText& text, const Engine::Color& color) {
    return NoColorItalic(text, ColorText(color));
}

std::string RichTextUtils::ColorBoldItalic(const AnyText& text, std::string_view color) {
    // Read from the inside out: the opening tags come as italic, bold, colour, and the closing
    // ones as colour, bold, italic.
    return Italic(Bold(Color(text, color)));
}

std::string RichTextUtils::ColorBoldItalic(const AnyText& text, const Engine::Color& color) {
    return ColorBoldItalic(text, ColorText(color));
}

std::string RichTextUtils::NoColorBoldItalic(const AnyText& text, std::string_view color) {
    return NoItalic(NoBold(NoColor(text, color)));
}

std::string RichTextUtils::NoColorBoldItalic(const AnyText& text, const Engine::Color& color) {
    return NoColorBoldItalic(text, ColorText(color));
}

std::string RichTextUtils::ColorText(const Engine::Color& color) {
    // Red 1.5, green 0 and blue -0.2 become 1, 0 and 0, which gives "#FF0000".
    const Engine::Color clamped(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                std::clamp(color.b, 0.0f, 1.0f));
    return "#" + clamped.ToHexRgb();
}

std::string RichTextUtils::OMGRAINBOW(std::string_view text, std::optional<Engine::Color> start) {
    Engine::Color current = start.value_or(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Only the hue changes later; saturation and value stay those of the start, so a grey start
    // gives grey throughout.
    const Engine::Hsv first = current.ToHsv();
    float hue = first.h;
    // The hue turns once over the whole text, counted in UTF-16 units as the text component counts it.
    const float step = 1.0f / static_cast<float>(std::max(1, Engine::Utf16::Length(text)));
    std::string result;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t begin = offset;
        const char32_t codePoint = Engine::Utf16::NextCodePoint(text, offset);
        // NextCodePoint has moved the offset past the character, so the slice holds its bytes
        // whole.
        result += Color(text.substr(begin, offset - begin), current);
        if (codePoint == U' ') {
            continue;
        }
        // For "abc" from red the step is 1/3: a is red, b green and c blue. Spaces count in the
        // length but skip this line, so in "a b" the b is green, as is the space before it.
        hue += step;
        // The step is at most 1, so one subtraction brings the hue back into range: 0.9 + 0.2
        // becomes 0.1.
        if (hue > 1.0f) {
            hue -= 1.0f;
        }
        current = Engine::Color::FromHsv(hue, first.s, first.v);
    }
    return result;
}

}  // namespace Quorvel
