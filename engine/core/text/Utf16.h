#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. This is the way to UTF-16 where a length, an index or a hash counts its units, and to
/// code points. Malformed input, a lone surrogate included, becomes U+FFFD; nothing here throws.
namespace Engine::Utf16 {

inline constexpr char32_t c_Replacement = 0xFFFD;

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

/// In UTF-16 units.
int Length(std::string_view text);
/// `start` and `count` are in UTF-16 units, and are cut to what the text has.
std::string Substring(std::string_view text, int start, int count = -1);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// Reads the code point at the byte `offset`, which must lie inside the text, and steps over it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace Engine::Utf16
