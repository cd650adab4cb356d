#pragma once

#include <fmt/ranges.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/Bytes.h"

/// Helpers for UTF-8 text that depend on no culture. White space and case follow Unicode.
namespace Engine::Strings {

enum class SplitOptions { None, RemoveEmptyEntries };

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Trims any of the given ASCII characters instead of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
/// Empty or only white space.
bool IsBlank(std::string_view text);
/// For a log line that quotes a text of any length: the text itself up to `most` bytes, else its first `most` bytes,
/// cut between characters, and its length, as "12345... (60000000 bytes)".
std::string Excerpt(std::string_view text, std::size_t most = 40);

/// The empty text gives one empty entry.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
/// Splits at any of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

template <typename Items>
std::string Join(const Items& items, std::string_view separator) {
    return fmt::to_string(fmt::join(items, separator));
}

/// Replaces every occurrence, left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Letter by letter, so "ß" stays as it is. For what a player reads, see Culture.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool EndsWithIgnoreCase(std::string_view text, std::string_view end);

/// `width` counts UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

/// "true" or "false" in any case, with white space around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace Engine::Strings
