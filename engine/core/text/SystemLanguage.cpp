/*
 * Maps each language number to its name and culture through one constant table, in which a row's
 * index is the enumerator's number. Lookups by number go through RowOf, which sends a value
 * outside the list to the last row, while Find searches the same table by name. The views handed
 * out point at string literals, so they stay valid for the whole run.
 */
#include "engine/core/text/SystemLanguage.h"

#include <iterator>

namespace Engine::SystemLanguages {
namespace {

struct LanguageRow {
    std::string_view name;
    std::string_view culture;
};

constexpr LanguageRow c_LanguageRows[] = {
    {"Afrikaans", "af-ZA"},
    {"Arabic", "ar-SA"},
    {"Basque", "eu-ES"},
    {"Belarusian", "be-BY"},
    {"Bulgarian", "bg-BG"},
    {"Catalan", "ca-ES"},
    {"Chinese", "zh-CN"},
    {"Czech", "cs-CZ"},
    {"Danish", "da-DK"},
    {"Dutch", "nl-NL"},
    {"English", "en-US"},
    {"Estonian", "et-EE"},
    {"Faroese", "fo-FO"},
    {"Finnish", "fi-FI"},
    {"French", "fr-FR"},
    {"German", "de-DE"},
    {"Greek", "el-GR"},
    {"Hebrew", "he-IL"},
    {"Hungarian", "hu-HU"},
    {"Icelandic", "is-IS"},
    {"Indonesian", "id-ID"},
    {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},
    {"Korean", "ko-KR"},
    {"Latvian", "lv-LV"},
    {"Lithuanian", "lt-LT"},
    {"Norwegian", "nb-NO"},
    {"Polish", "pl-PL"},
    {"Portuguese", "pt-BR"},
    {"Romanian", "ro-RO"},
    {"Russian", "ru-RU"},
    {"SerboCroatian", "hr-HR"},
    {"Slovak", "sk-SK"},
    {"Slovenian", "sl-SI"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
    {"Thai", "th-TH"},
    {"Turkish", "tr-TR"},
    {"Ukrainian", "uk-UA"},
    {"Vietnamese", "vi-VN"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-TW"},
    {"Hindi", "hi-IN"},
    {"Unknown", ""},
};
// Stops the build when a language and its row are not added together. It compares the counts
// alone, so rows in another order than the enum would still compile and give wrong names.
static_assert(std::size(c_LanguageRows) == c_Count);

const LanguageRow& RowOf(SystemLanguage language) {
    const auto index = static_cast<int>(language);
    // c_Count is 44, so 0 to 43 pick their own row, and -1 or 44 falls back to row 43, Unknown.
    return c_LanguageRows[index >= 0 && index < c_Count ? index : c_Count - 1];
}

}  // namespace

std::string_view Name(SystemLanguage language) {
    return RowOf(language).name;
}

// The match is case-sensitive. "Unknown" is found like the other names, while a name that the
// table lacks gives nullopt.
std::optional<SystemLanguage> Find(std::string_view name) {
    for (int index = 0; index < c_Count; ++index) {
        if (c_LanguageRows[index].name == name) {
            return static_cast<SystemLanguage>(index);
        }
    }
    return std::nullopt;
}

std::string_view CultureName(SystemLanguage language) {
    return RowOf(language).culture;
}

}  // namespace Engine::SystemLanguages
