#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include <concepts>
#include <utility>

#include "engine/core/math/Color.h"

namespace Quorvel {

/// Text, or the text form of any value that can be formatted, for the operations of RichTextUtils.
struct AnyText {
    AnyText(std::string_view text) : value(text) {}
    AnyText(const char* text) : value(text) {}
    AnyText(std::string text) : value(std::move(text)) {}
    template <typename Value>
    requires(!std::same_as<Value, AnyText> && !std::convertible_to<Value, std::string_view> &&
             fmt::is_formattable<Value>::value) AnyText(const Value& shown)
        : value(fmt::to_string(shown)) {}

    std::string value;
};

/// Builds the markup of rich text: bold, italic and colour tags, and "No" forms that close a surrounding tag before
/// the text and reopen it after, so that part of a bold, italic or coloured text shows plain. A colour is a name or
/// "#RRGGBB" as given, or made from a colour value without its alpha. Holds no state; any thread.
class RichTextUtils {
public:
    static std::string Bold(const AnyText& text);
    static std::string NoBold(const AnyText& text);
    static std::string Italic(const AnyText& text);
    static std::string NoItalic(const AnyText& text);
    static std::string BoldItalic(const AnyText& text);
    static std::string NoBoldItalic(const AnyText& text);

    static std::string Color(const AnyText& text, std::string_view color);
    static std::string Color(const AnyText& text, const Engine::Color& color);
    static std::string NoColor(const AnyText& text, std::string_view color);
    static std::string NoColor(const AnyText& text, const Engine::Color& color);
    static std::string ColorBold(const AnyText& text, std::string_view color);
    static std::string ColorBold(const AnyText& text, const Engine::Color& color);
    static std::string NoColorBold(const AnyText& text, std::string_view color);
    static std::string NoColorBold(const AnyText& text, const Engine::Color& color);
    static std::string ColorItalic(const AnyText& text, std::string_view color);
    static std::string ColorItalic(const AnyText& text, const Engine::Color& color);
    static std::string NoColorItalic(const AnyText& text, std::string_view color);
    static std::string NoColorItalic(const AnyText& text, const Engine::Color& color);
    static std::string ColorBoldItalic(const AnyText& text, std::string_view color);
    static std::string ColorBoldItalic(const AnyText& text, const Engine::Color& color);
    static std::string NoColorBoldItalic(const AnyText& text, std::string_view color);
    static std::string NoColorBoldItalic(const AnyText& text, const Engine::Color& color);

    /// "#" and six upper-case digits; each channel is clamped to 0..1.
    static std::string ColorText(const Engine::Color& color);

    /// Each character in its own colour tag, the hue turning once over the text from `start` (opaque red when
    /// none is given). Spaces are tagged too but do not turn the hue.
    static std::string OMGRAINBOW(std::string_view text, std::optional<Engine::Color> start = std::nullopt);
};

}  // namespace Quorvel
