#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The quoted, 7-bit form of a text that JSON and the string serializer share.
namespace ZADidaz::Data::QuotedText {

void Append(std::string& output, std::string_view text);

/// Reads from just after the opening quote and leaves the byte `offset` after the closing one. An unknown escape is
/// dropped. Gives nothing when the text ends early or \u is not followed by four hexadecimal digits.
std::optional<std::string> ReadBody(std::string_view text, std::size_t& offset);

/// The UTF-16 unit that exactly four hexadecimal digits spell.
std::optional<char16_t> ParseUnit(std::string_view digits);

}  // namespace ZADidaz::Data::QuotedText
