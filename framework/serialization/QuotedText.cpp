#include "framework/serialization/QuotedText.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/core/text/Utf16.h"

namespace ZADidaz::Data::QuotedText {

namespace {

// Each character, and at the same position the letter that follows its backslash.
constexpr std::u16string_view c_Escaped = u"\"\\\b\t\n\f\r";
constexpr std::string_view c_EscapeLetters = "\"\\btnfr";

}  // namespace

void Append(std::string& output, std::string_view text) {
    output += '"';
    for (const char16_t unit : Engine::Utf16::FromUtf8(text)) {
        if (const std::size_t at = c_Escaped.find(unit); at != std::u16string_view::npos) {
            output += '\\';
            output += c_EscapeLetters[at];
        } else if (unit >= 32 && unit <= 126) {
            output += static_cast<char>(unit);
        } else {
            output += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
    output += '"';
}

std::optional<char16_t> ParseUnit(std::string_view digits) {
    std::uint16_t unit = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 4 || std::from_chars(digits.data(), end, unit, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char16_t>(unit);
}

std::optional<std::string> ReadBody(std::string_view text, std::size_t& offset) {
    // Gathered as UTF-16, so that two escaped surrogates become one character.
    std::u16string units;
    while (true) {
        const std::size_t stop = text.find_first_of("\"\\", offset);
        if (stop == std::string_view::npos) {
            offset = text.size();
            return std::nullopt;
        }
        units += Engine::Utf16::FromUtf8(text.substr(offset, stop - offset));
        offset = stop + 1;
        if (text[stop] == '"') {
            return Engine::Utf16::ToUtf8(units);
        }
        if (offset == text.size()) {
            return std::nullopt;
        }

        const char letter = text[offset];
        Engine::Utf16::NextCodePoint(text, offset);
        if (letter == 'u') {
            const std::optional<char16_t> unit = ParseUnit(text.substr(offset, 4));
            if (!unit) {
                return std::nullopt;
            }
            units += *unit;
            offset += 4;
        } else if (letter == '/') {
            units += u'/';
        } else if (const std::size_t at = c_EscapeLetters.find(letter); at != std::string_view::npos) {
            units += c_Escaped[at];
        }
    }
}

}  // namespace ZADidaz::Data::QuotedText
