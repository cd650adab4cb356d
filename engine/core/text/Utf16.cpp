/*
 * Converts between UTF-8, UTF-16 and code points on top of ICU's macros. NextCodePoint does the
 * decoding of UTF-8 and AppendCodePoint the encoding, and the other functions loop over these two,
 * so malformed input is replaced in the same way whichever function meets it.
 */
#include "engine/core/text/Utf16.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace Engine::Utf16 {

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // The macro moves `offset` past what it read, by at least one byte even on malformed input, so
    // the loops that call this come to an end.
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // The unsafe macro below checks nothing, so values that UTF-8 cannot hold must be replaced
    // first. This is also where a lone surrogate from ToUtf8 turns into U+FFFD.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) {
        codePoint = c_Replacement;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    // The byte count is enough room: one to three bytes give one unit, and four bytes give two.
    units.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (U_IS_BMP(codePoint)) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            units.push_back(U16_LEAD(codePoint));
            units.push_back(U16_TRAIL(codePoint));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    // Only a first guess, since a unit can take up to three bytes; the string grows when it must.
    text.reserve(units.size());
    for (std::size_t offset = 0; offset < units.size();) {
        UChar32 codePoint = 0;
        // Joins a surrogate pair into one code point, and hands on a lone surrogate as it is.
        U16_NEXT(units, offset, units.size(), codePoint);
        AppendCodePoint(text, static_cast<char32_t>(codePoint));
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        length += U16_LENGTH(NextCodePoint(text, offset));
    }
    return length;
}

// A negative `start` counts as 0, one past the end gives the empty text, and a negative `count`
// means the rest. A cut through a surrogate pair leaves half of it, which becomes U+FFFD: of "a😀",
// start 0 and count 2 give "a" and U+FFFD.
std::string Substring(std::string_view text, int start, int count) {
    const std::u16string units = FromUtf8(text);
    const auto first = std::min(static_cast<std::size_t>(std::max(start, 0)), units.size());
    return ToUtf8(std::u16string_view(units).substr(first, count < 0 ? units.size() : static_cast<std::size_t>(count)));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints.push_back(NextCodePoint(text, offset));
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

}  // namespace Engine::Utf16
