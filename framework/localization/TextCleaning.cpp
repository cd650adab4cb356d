/*
 * Prepares translated text for drawing in four steps, run in order by CleanLocalizedText: signs
 * and escapes, line breaks, no-break spaces, then trimming of the ends. The steps share no state;
 * each takes the text that the one before returned.
 */
#include "framework/localization/TextCleaning.h"

#include <algorithm>
#include <utility>

#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"

namespace ZADidaz {

namespace {

std::string CleanSpecialCharacters(std::string text, bool collapseBlanks) {
    constexpr std::pair<std::string_view, std::string_view> c_Replacements[] = {
        {"\\t", "\t"}, {"–", "-"}, {"’", "'"}, {"“", "\""}, {"”", "\""}, {"…", "..."},
    };
    for (const auto& [from, to] : c_Replacements) {
        text = Engine::Strings::Replace(text, from, to);
    }
    if (collapseBlanks) {
        // Only runs of plain blanks shrink; repeated letters, tabs and line breaks stay.
        text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                   text.end());
    }
    return text;
}

std::string CleanLineBreaks(std::string_view text) {
    // The § becomes a backslash and an n first, so that one split handles both marks.
    std::vector<std::string> lines = Engine::Strings::Split(Engine::Strings::Replace(text, "§", "\\n"), "\\n");
    for (std::size_t index = 1; index < lines.size(); ++index) {
        lines[index - 1] = Engine::Strings::TrimEnd(lines[index - 1], " ");
        lines[index] = Engine::Strings::TrimStart(lines[index], " ");
    }
    return Engine::Strings::Join(lines, "\n");
}

std::string CleanNonBreakingSpaces(std::string_view text) {
    constexpr std::u16string_view c_KeptWithPrevious = u"!?:;$£€»";
    constexpr std::u16string_view c_KeptWithNext = u"-«";
    constexpr auto c_Absent = std::u16string_view::npos;

    std::u16string units = Engine::Utf16::FromUtf8(text);
    for (std::size_t at = 0; at < units.size(); ++at) {
        // In "Prix : 5" the blank before the colon becomes a no-break space and the one after it
        // stays.
        const bool beforeSign = at + 1 < units.size() && c_KeptWithPrevious.find(units[at + 1]) != c_Absent;
        const bool afterSign = at > 0 && c_KeptWithNext.find(units[at - 1]) != c_Absent;
        if (units[at] == u' ' && (beforeSign || afterSign)) {
            units[at] = u'\u00A0';
        }
    }
    return Engine::Utf16::ToUtf8(units);
}

}  // namespace

std::string CleanLocalizedText(std::string_view text, bool collapseBlanks) {
    const std::string plain = CleanSpecialCharacters(std::string(text), collapseBlanks);
    // Line breaks go before no-break spaces: in "- § b" the blank after the dash would otherwise
    // turn into one, and TrimEnd is told to strip only plain blanks.
    return Engine::Strings::Trim(CleanNonBreakingSpaces(CleanLineBreaks(plain)), "\n\t ");
}

}  // namespace ZADidaz
