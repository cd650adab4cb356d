#include "engine/content/terms/Terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/content/ContentFiles.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Strings.h"

namespace Engine::Terms {
namespace {

constexpr std::array<TermLanguage, 6> c_TermLanguages = {{
    {"ENGLISH", "en", SystemLanguage::English},
    {"FRENCH", "fr", SystemLanguage::French},
    {"GERMAN", "de", SystemLanguage::German},
    {"ITALIAN", "it", SystemLanguage::Italian},
    {"SPANISH", "es", SystemLanguage::Spanish},
    {"POLISH", "pl", SystemLanguage::Polish},
}};

std::size_t IndexOrEnglish(SystemLanguage language) {
    const auto found = std::ranges::find(c_TermLanguages, language, &TermLanguage::System);
    return found != c_TermLanguages.end() ? found - c_TermLanguages.begin() : 0;
}

struct LanguageChoice {
    const TermLanguage* current = &c_TermLanguages[IndexOrEnglish(Device::Profile().Language)];
    Event<> onChanged;
};

/// A faulty term or file is logged and left out; the others still work.
struct TermTable {
    using Translations = std::array<std::string, c_TermLanguages.size()>;

    std::map<std::string, Translations, std::less<>> terms;

    TermTable() {
        constexpr std::string_view c_Extension = ".yaml";
        for (const std::string& file : ContentFiles::List("terms")) {
            if (file.ends_with(c_Extension)) {
                Log::Guarded(
                    [&] { AddFile(ContentFiles::ReadYaml(file.substr(0, file.size() - c_Extension.size()))); });
            }
        }
    }

    void AddFile(const Node& file) {
        for (const Node::Member& member : file.Members()) {
            Log::Guarded([&] { AddTerm(member.first, member.second); });
        }
    }

    void AddTerm(const std::string& term, const Node& entry) {
        Translations translations;
        for (std::size_t i = 0; i < translations.size(); ++i) {
            const Node& text = entry.IsScalar() ? entry : entry[c_TermLanguages[i].Code];
            if (!text.IsScalar()) {
                entry.Fail(fmt::format("the term \"{}\" has no \"{}\" text", term, c_TermLanguages[i].Code));
            }
            translations[i] = text.AsText();
        }
        // In a map on one line, a text with an unquoted comma ends there, and its rest becomes a key.
        if (entry.IsMap() && entry.Members().size() != translations.size()) {
            entry.Fail(fmt::format("the term \"{}\" has a key that is no language", term));
        }
        if (!terms.emplace(term, std::move(translations)).second) {
            entry.Fail(fmt::format("the term \"{}\" is there twice", term));
        }
    }
};

}  // namespace

std::span<const TermLanguage> Languages() {
    return c_TermLanguages;
}

const TermLanguage* FindLanguage(std::string_view nameOrCode) {
    for (const TermLanguage& language : c_TermLanguages) {
        if (language.Code == nameOrCode || Strings::EqualsIgnoreCase(language.Name, nameOrCode)) {
            return &language;
        }
    }
    return nullptr;
}

const TermLanguage& CurrentLanguage() {
    return *ProcessState<LanguageChoice>().current;
}

bool SetCurrentLanguage(std::string_view nameOrCode) {
    const TermLanguage* language = FindLanguage(nameOrCode);
    if (language == nullptr) {
        return false;
    }
    auto& choice = ProcessState<LanguageChoice>();
    if (choice.current != language) {
        choice.current = language;
        choice.onChanged.Raise();
    }
    return true;
}

Event<>& OnLanguageChanged() {
    return ProcessState<LanguageChoice>().onChanged;
}

std::optional<std::string> TryTranslate(std::string_view term) {
    return TryTranslate(term, CurrentLanguage());
}

std::optional<std::string> TryTranslate(std::string_view term, const TermLanguage& language) {
    const auto& terms = ProcessState<TermTable>().terms;
    const auto found = terms.find(term);
    return found != terms.end() ? std::optional(found->second[IndexOrEnglish(language.System)]) : std::nullopt;
}

std::string Translate(std::string_view term) {
    return TryTranslate(term).value_or(std::string(term));
}

bool Has(std::string_view term) {
    return ProcessState<TermTable>().terms.contains(term);
}

std::vector<std::string> All() {
    std::vector<std::string> names;
    for (const auto& [name, translations] : ProcessState<TermTable>().terms) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine::Terms
