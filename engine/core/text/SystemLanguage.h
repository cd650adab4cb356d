#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The languages that a device can report. Saves hold these names and numbers, so neither may change.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

namespace SystemLanguages {

inline constexpr int c_Count = static_cast<int>(SystemLanguage::Unknown) + 1;

/// The enumerator's name; "Unknown" for a value outside the list.
std::string_view Name(SystemLanguage language);
/// By exact name.
std::optional<SystemLanguage> Find(std::string_view name);
/// The usual culture of its speakers, such as "fr-FR"; empty for Unknown.
std::string_view CultureName(SystemLanguage language);

}  // namespace SystemLanguages
}  // namespace Engine
