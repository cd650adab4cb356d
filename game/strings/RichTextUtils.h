#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"

namespace Quorvel {

/// Builds the markup of rich text: bold, italic and colour tags, and "No" forms that close a surrounding tag before
/// the text and reopen it after, so that part of a bold, italic or coloured text shows plain. A colour is a name or
/// "#RRGGBB" as given, or made from a colour value without its alpha. Holds no state; any thread.
class RichTextUtils {
public:
    static std::string Bold(std::string_view text);
    static std::string NoBold(std::string_view text);
    static std::string Italic(std::string_view text);
    static std::string NoItalic(std::string_view text);
    static std::string BoldItalic(std::string_view text);
    static std::string NoBoldItalic(std::string_view text);

    static std::string Color(std::string_view text, std::string_view color);
    static std::string Color(std::string_view text, const Engine::Color& color);
    static std::string NoColor(std::string_view text, std::string_view color);
    static std::string NoColor(std::string_view text, const Engine::Color& color);
    static std::string ColorBold(std::string_view text, std::string_view color);
    static std::string ColorBold(std::string_view text, const Engine::Color& color);
    static std::string NoColorBold(std::string_view text, std::string_view color);
    static std::string NoColorBold(std::string_view text, const Engine::Color& color);
    static std::string ColorItalic(std::string_view text, std::string_view color);
    static std::string ColorItalic(std::string_view text, const Engine::Color& color);
    static std::string NoColorItalic(std::string_view text, std::string_view color);
    static std::string NoColorItalic(std::string_view text, const Engine::Color& color);
    static std::string ColorBoldItalic(std::string_view text, std::string_view color);
    static std::string ColorBoldItalic(std::string_view text, const Engine::Color& color);
    static std::string NoColorBoldItalic(std::string_view text, std::string_view color);
    static std::string NoColorBoldItalic(std::string_view text, const Engine::Color& color);

    /// "#" and six upper-case digits; each channel is clamped to 0..1.
    static std::string ColorText(const Engine::Color& color);

    /// Each character in its own colour tag, the hue turning once over the text from `start` (opaque red when
    /// none is given). Spaces are tagged too but do not turn the hue.
    static std::string OMGRAINBOW(std::string_view text, std::optional<Engine::Color> start = std::nullopt);
};

}  // namespace Quorvel
