/*
 * Edits and compares UTF-8 text by UTF-16 position, converting or cutting it and returning new
 * strings.
 */
#include "framework/system/StrExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text/Utf16.h"

namespace ZADidaz::StrExtensions {

namespace Utf16 = Engine::Utf16;

std::string ReplaceAt(std::string_view text, int index, char16_t character) {
    std::u16string units = Utf16::FromUtf8(text);
    // A negative index becomes a huge unsigned one, so at() throws for it as well.
    units.at(static_cast<std::size_t>(index)) = character;
    return Utf16::ToUtf8(units);
}

std::string ReplaceAt(std::string_view text, int index, std::string_view inserted) {
    if (index < 0 || index >= Utf16::Length(text)) {
        throw std::out_of_range("ReplaceAt outside the text");
    }
    // The inserted text may have any length, so the result can grow or shrink.
    return Utf16::Substring(text, 0, index) + std::string(inserted) + Utf16::Substring(text, index + 1);
}

std::string Shorten(std::string_view text, int maxLength) {
    const int length = Utf16::Length(text);
    if (length <= maxLength) {
        return std::string(text);
    }
    const int half = std::max(maxLength / 2, 0);
    // Ten letters "abcdefghij" with a maximum of 4 become "ab..ij": the dots come on top of the
    // maximum.
    return Utf16::Substring(text, 0, half) + ".." + Utf16::Substring(text, length - half);
}

bool Matches(std::string_view first, std::string_view second, char16_t matchChar) {
    const auto agree = [matchChar](char16_t a, char16_t b) { return a == b || a == matchChar || b == matchChar; };
    // Texts of different lengths compare unequal, which also covers an empty second one.
    return !first.empty() && std::ranges::equal(Utf16::FromUtf8(first), Utf16::FromUtf8(second), agree);
}

}  // namespace ZADidaz::StrExtensions
