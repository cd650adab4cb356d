/*
 * Supplies helpers for UTF-8 text that depend on no culture: trimming, splitting, padding, case
 * mapping and hexadecimal. Trimming white space and mapping case step through whole code points,
 * while searching, splitting and trimming by a given set compare bytes. Strings come back as
 * copies, so a result does not depend on the life of its argument.
 */
#include "engine/core/text/Strings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text/Unicode.h"
#include "engine/core/text/Utf16.h"

namespace Engine::Strings {
namespace {

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // NextCodePoint moves offset on, which is what ends the loop. One code point maps to
        // exactly one, so "ß" cannot become "SS", though the number of bytes may still change.
        Utf16::AppendCodePoint(result, map(Utf16::NextCodePoint(text, offset)));
    }
    return result;
}

// With SplitOptions::None empty entries stay: "a,,b" gives three entries and an empty text gives
// one, so the result then has a first entry.
template <typename FindSeparator>
std::vector<std::string> SplitWith(std::string_view text, FindSeparator find, std::size_t separatorSize,
                                   SplitOptions options) {
    std::vector<std::string> entries;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view entry = text.substr(0, end);
        if (!entry.empty() || options == SplitOptions::None) {
            entries.emplace_back(entry);
        }
        if (end == std::string_view::npos) {
            return entries;
        }
        text.remove_prefix(end + separatorSize);
    }
}

std::string PaddingFor(std::string_view text, int width, char padding) {
    const int length = Utf16::Length(text);
    // Without this test, a width below the length would turn into a huge unsigned count.
    return std::string(width > length ? width - length : 0, padding);
}

}  // namespace

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    std::size_t offset = 0;
    while (offset < text.size() && Unicode::IsWhiteSpace(Utf16::NextCodePoint(text, offset))) {
        // By now offset lies past the character just read, so start follows only once that
        // character is known to be white space.
        start = offset;
    }
    return std::string(text.substr(start));
}

// Reads forwards, as decoding starts at a character's first byte, and remembers where the last
// character that is not white space ends.
std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!Unicode::IsWhiteSpace(Utf16::NextCodePoint(text, offset))) {
            end = offset;
        }
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When all of the text is to go, the search gives npos, for which substr would throw; the size
    // gives an empty rest instead.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing is to stay, npos + 1 wraps round to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Excerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most) {
        return std::string(text);
    }
    // Cutting the three bytes of "aé" at 2 would split the "é", so the cut moves back to 1. The
    // note about the size comes on top of the limit.
    std::size_t cut = most;
    // A byte 10xxxxxx continues a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    const auto find = [separator](std::string_view rest) {
        // An empty separator would be found at 0 again and again without end, so it leaves the
        // text whole.
        return separator.empty() ? std::string_view::npos : rest.find(separator);
    };
    return SplitWith(text, find, separator.size(), options);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    const auto find = [separators](std::string_view rest) { return rest.find_first_of(separators); };
    return SplitWith(text, find, 1, options);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Needs the empty entries: replacing "-" in "a--b" splits it into "a", "" and "b", which Join
    // links with two replacements. An empty from changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, Unicode::ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, Unicode::ToLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case is compared code point by code point, so the answer is the same whichever culture
    // is current.
    return ToUpper(a) == ToUpper(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return ToUpper(text).starts_with(ToUpper(start));
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
    return ToUpper(text).ends_with(ToUpper(end));
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return PaddingFor(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + PaddingFor(text, width, padding);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // On "1g" std::from_chars stops after the "1" without an error, so the place where it
        // stopped is checked instead.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace Engine::Strings
