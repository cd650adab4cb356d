#include "engine/content/terms/Terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <future>
#include <map>

#include "engine/content/ContentFiles.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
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

using Translations = std::array<std::string, c_TermLanguages.size()>;
using TermMap = std::map<std::string, Translations, std::less<>>;

/// A term file by its content path ("terms/help.yaml"), which its faults name, and where it lies.
struct TermFile {
    std::string Name;
    std::filesystem::path Place;
};

/// What the term files hold, and what was wrong in them, for the main thread to log: a faulty term or file is left
/// out, and the others still work.
struct ReadTerms {
    TermMap Terms;
    std::vector<std::exception_ptr> Faults;
};

/// Found on the main thread, as the content roots are its own.
std::vector<TermFile> FindTermFiles() {
    constexpr std::string_view c_Extension = ".yaml";
    std::vector<TermFile> files;
    for (const std::string& name : ContentFiles::List("terms")) {
        if (name.ends_with(c_Extension)) {
            files.push_back({name, ContentFiles::Find(name).value_or(std::filesystem::path())});
        }
    }
    return files;
}

void AddTerm(TermMap& terms, const std::string& term, const Node& entry) {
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

/// Any thread: touches nothing but the files and what it returns. The parsed files are dropped once their texts are
/// taken, rather than kept with the content's other files.
ReadTerms ReadTermFiles(const std::vector<TermFile>& files) {
    ReadTerms read;
    const auto keepFault = [&](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            read.Faults.push_back(std::current_exception());
        }
    };
    for (const TermFile& file : files) {
        keepFault([&] {
            const std::optional<std::string> text = Files::ReadText(file.Place);
            if (!text) {
                throw DataError(file.Name + ": no such file");
            }
            const Node parsed = ContentFiles::ParseYaml(*text, file.Name);
            for (const Node::Member& member : parsed.Members()) {
                keepFault([&] { AddTerm(read.Terms, member.first, member.second); });
            }
        });
    }
    return read;
}

/// The files being read on a thread of their own, when `ReadAhead` started that.
struct TermsReadAhead {
    std::future<ReadTerms> Pending;
};

struct TermTable {
    TermMap terms;

    TermTable() {
        std::future<ReadTerms>& pending = ProcessState<TermsReadAhead>().Pending;
        ReadTerms read = pending.valid() ? pending.get() : ReadTermFiles(FindTermFiles());
        terms = std::move(read.Terms);
        for (const std::exception_ptr& fault : read.Faults) {
            Log::Guarded([&] { std::rethrow_exception(fault); });
        }
    }
};

}  // namespace

void ReadAhead() {
    std::future<ReadTerms>& pending = ProcessState<TermsReadAhead>().Pending;
    if (!pending.valid()) {
        pending = std::async(std::launch::async, ReadTermFiles, FindTermFiles());
    }
}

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
