#include "engine/content/terms/Terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>

#include "engine/content/ContentFiles.h"
#include "engine/core/crypto/Crypto.h"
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

/// Where the build puts its reading of the term files: in the generated content's root.
constexpr std::string_view c_CompiledName = "terms.compiled";

/// A term file by its content path ("terms/help.yaml"), which its faults name, and where it lies.
struct TermFile {
    std::string Name;
    std::filesystem::path Place;
};

/// The term files, and the build's reading of them (`Compile`) if there is one.
struct TermSources {
    std::vector<TermFile> Files;
    std::optional<std::filesystem::path> Compiled;
};

/// What the term files hold, and what was wrong in them, for the main thread to log: a faulty term or file is left
/// out, and the others still work.
struct ReadTerms {
    TermMap Terms;
    std::vector<std::exception_ptr> Faults;
};

/// Found on the main thread, as the content roots are its own.
TermSources FindTermFiles() {
    constexpr std::string_view c_Extension = ".yaml";
    TermSources sources;
    for (const std::string& name : ContentFiles::List("terms")) {
        if (name.ends_with(c_Extension)) {
            sources.Files.push_back({name, ContentFiles::Find(name).value_or(std::filesystem::path())});
        }
    }
    sources.Compiled = ContentFiles::Find(c_CompiledName);
    return sources;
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

// The compiled terms: a first line "terms 1 FINGERPRINT", then for each term in order its name and its six texts, each
// written as its length in bytes, a colon and the bytes.
constexpr std::string_view c_CompiledMark = "terms 1 ";

/// Of the files' names and texts, in their order: a change to any of them, or another file, changes it.
std::string Fingerprint(const std::vector<TermFile>& files, const std::vector<std::optional<std::string>>& texts) {
    std::string all;
    for (std::size_t index = 0; index < files.size(); ++index) {
        all += files[index].Name;
        all += texts[index] ? fmt::format("\n{}\n", texts[index]->size()) : std::string("\n-\n");
        all += texts[index].value_or("");
    }
    return Strings::ToHex(Crypto::Sha256(AsBytes(all)));
}

void AppendField(std::string& out, std::string_view text) {
    fmt::format_to(std::back_inserter(out), "{}:", text.size());
    out += text;
}

std::string WriteCompiled(const std::string& fingerprint, const TermMap& terms) {
    std::string out = fmt::format("{}{}\n", c_CompiledMark, fingerprint);
    for (const auto& [name, translations] : terms) {
        AppendField(out, name);
        for (const std::string& text : translations) {
            AppendField(out, text);
        }
    }
    return out;
}

/// Null when the text is not whole.
std::optional<std::string_view> TakeField(std::string_view& rest) {
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
    const std::size_t digits = static_cast<std::size_t>(end - rest.data());
    if (error != std::errc() || digits == rest.size() || *end != ':' || rest.size() - digits - 1 < size) {
        return std::nullopt;
    }
    const std::string_view field = rest.substr(digits + 1, size);
    rest.remove_prefix(digits + 1 + size);
    return field;
}

/// Null unless the text is a whole reading of the files whose fingerprint is given.
std::optional<TermMap> ReadCompiled(std::string_view text, const std::string& fingerprint) {
    const std::string head = fmt::format("{}{}\n", c_CompiledMark, fingerprint);
    if (!text.starts_with(head)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(head.size());
    TermMap terms;
    while (!rest.empty()) {
        const std::optional<std::string_view> name = TakeField(rest);
        Translations translations;
        for (std::string& translation : translations) {
            const std::optional<std::string_view> field = name ? TakeField(rest) : std::nullopt;
            if (!field) {
                return std::nullopt;
            }
            translation = *field;
        }
        terms.emplace_hint(terms.end(), *name, std::move(translations));
    }
    return terms;
}

/// Touches nothing but the files and what it returns. The parsed files are dropped once their texts are
/// taken, rather than kept with the content's other files.
ReadTerms ParseTermFiles(const std::vector<TermFile>& files, const std::vector<std::optional<std::string>>& texts) {
    ReadTerms read;
    const auto keepFault = [&](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            read.Faults.push_back(std::current_exception());
        }
    };
    for (std::size_t index = 0; index < files.size(); ++index) {
        const TermFile& file = files[index];
        keepFault([&] {
            if (!texts[index]) {
                throw DataError(file.Name + ": no such file");
            }
            const Node parsed = ContentFiles::ParseYaml(*texts[index], file.Name);
            for (const Node::Member& member : parsed.Members()) {
                keepFault([&] { AddTerm(read.Terms, member.first, member.second); });
            }
        });
    }
    return read;
}

std::vector<std::optional<std::string>> ReadTexts(const std::vector<TermFile>& files) {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(files.size());
    for (const TermFile& file : files) {
        texts.push_back(Files::ReadText(file.Place));
    }
    return texts;
}

/// The build's reading when it was made of these very files, else the files' own.
ReadTerms ReadTermFiles(const TermSources& sources) {
    const std::vector<std::optional<std::string>> texts = ReadTexts(sources.Files);
    if (sources.Compiled) {
        const std::optional<std::string> compiled = Files::ReadText(*sources.Compiled);
        if (std::optional<TermMap> terms =
                compiled ? ReadCompiled(*compiled, Fingerprint(sources.Files, texts)) : std::nullopt) {
            return {std::move(*terms), {}};
        }
    }
    return ParseTermFiles(sources.Files, texts);
}

struct TermTable {
    TermMap terms;

    TermTable() {
        ReadTerms read = ReadTermFiles(FindTermFiles());
        terms = std::move(read.Terms);
        for (const std::exception_ptr& fault : read.Faults) {
            Log::Guarded([&] { std::rethrow_exception(fault); });
        }
    }
};

}  // namespace

std::optional<std::string> Compile() {
    const TermSources sources = FindTermFiles();
    const std::vector<std::optional<std::string>> texts = ReadTexts(sources.Files);
    const ReadTerms read = ParseTermFiles(sources.Files, texts);
    if (!read.Faults.empty()) {
        return std::nullopt;
    }
    return WriteCompiled(Fingerprint(sources.Files, texts), read.Terms);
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
