#pragma once

#include <string>
#include <string_view>

#include "engine/core/text/Encoding.h"

namespace Quorvel {

/// Class-wide text operations: plain Latin letters for accented Latin, Greek and Cyrillic ones, removal of white
/// space and of what is no letter or digit, re-encoding, and trimming a text being built. Any thread.
class StringUtils {
public:
    /// Each letter of the table becomes its plain Latin spelling ("Æ" "AE", "Щ" "Shch"); others stay.
    static std::string ReplaceDiacritics(std::string_view text);
    /// Drops each letter of the table rather than replacing it.
    static std::string RemoveDiacritics(std::string_view text);
    static std::string RemoveSpaces(std::string_view text);
    /// The 2024 name of RemoveSpaces.
    static std::string RemoveSpace(std::string_view text) { return RemoveSpaces(text); }
    static std::string RemoveTabs(std::string_view text);
    /// Line feeds and carriage returns.
    static std::string RemoveLineBreaks(std::string_view text);
    /// Keeps the letters and digits of any script.
    static std::string RemoveSpecials(std::string_view text);
    /// The text written in `srcEncoding`, its bytes converted to `destEncoding`, and read back in it; what
    /// `destEncoding` cannot hold reads as "?".
    static std::string Convert(std::string_view srcString, const Engine::Encoding& srcEncoding,
                               const Engine::Encoding& destEncoding);
    /// Removes the white space at the end, in place; nothing for an absent builder.
    static void TrimEnd(std::string* builder);

    /// How many letters the table holds.
    static int DiacriticCount();
};

/// Compares characters by their code units.
struct CaseSensitiveCharComparer {
    bool operator()(char16_t a, char16_t b) const { return a == b; }
};

}  // namespace Quorvel
