#pragma once

#include <string>
#include <string_view>

/// Indexes and lengths count UTF-16 units.
namespace ZADidaz::StrExtensions {

/// Replaces one character. Raises std::out_of_range for an index outside the text.
std::string ReplaceAt(std::string_view text, int index, char16_t character);
std::string ReplaceAt(std::string_view text, int index, std::string_view inserted);

/// Cuts the middle out of a longer text, leaving half of `maxLength` on each side of "..".
std::string Shorten(std::string_view text, int maxLength);

/// Whether two texts of one length, not empty, agree wherever neither has `matchChar`.
bool Matches(std::string_view first, std::string_view second, char16_t matchChar);

}  // namespace ZADidaz::StrExtensions
