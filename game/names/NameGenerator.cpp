/*
 * Keeps lists of example names and either picks a whole entry or builds a new name that resembles
 * a list. Lists arrive in two ways, on demand from named assets through Intialize and from the
 * scene component's routine at one asset per frame, and both append to the same process-wide
 * allNameTemplates, so a list's index is its import order. To build a name, GenerateName copies
 * the chosen list into nameTemplate, takes the start of a random entry and lets GeneratedName
 * extend it one character at a time. Names of unfit length are drawn again, up to a limit.
 */
#include "game/names/NameGenerator.h"

#include <fmt/format.h>
#include <algorithm>
#include <cwctype>
#include <map>
#include <regex>

#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Utf16.h"
#include "framework/assets/AssetLoader.h"
#include "framework/checks/Validity.h"

namespace Quorvel {
namespace {

const Engine::Registered<NameGenerator> c_NameGeneratorType;

constexpr int c_SceneListMinimum = 3;
constexpr int c_MaxRestarts = 100;
constexpr int c_MaxDepth = 100;
// Stands for the end of an entry. A space inside an entry counts as an end too, so growth never
// appends one.
constexpr char32_t c_EndMark = U' ';

struct NameStatics {
    Engine::Ref<NameGenerator> staticScript;
    // The working copy of the list in use; each call that builds a name overwrites it, and
    // GeneratedName reads it.
    std::vector<std::string> nameTemplate;
    std::vector<std::vector<std::string>> allNameTemplates;
    bool initialized = false;
};

NameStatics& Statics() {
    return Engine::ProcessState<NameStatics>();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Trimmed(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    // For blank text first is the end and last the beginning, so the test fails and the result is
    // empty.
    return first < last ? std::string(first, last) : std::string();
}

// The count must not be zero, as no index would fit; callers rule out empty lists first.
int RandomIndex(std::size_t count) {
    return Engine::Random::Range(0, static_cast<int>(count));
}

/// Inserts a space before each capital (or other character without a lower-case form) after the first.
std::string SpacedAtCapitals(const std::u32string& name) {
    std::u32string spaced = name;
    const int length = static_cast<int>(name.size());
    for (int i = 1; i < length - 1 && i < static_cast<int>(spaced.size()); ++i) {
        const char32_t c = spaced[static_cast<std::size_t>(i)];
        if (static_cast<char32_t>(std::towupper(static_cast<wint_t>(c))) == c) {
            spaced.insert(spaced.begin() + i, U' ');
            // The insertion moved the capital one place to the right. Without this step the loop
            // would meet it again and add another space: "AnnaMaria" gets its space at 4, the M
            // moves to 5 and the scan goes on at 6.
            ++i;
        }
    }
    return Engine::Utf16::FromCodePoints(spaced);
}

}  // namespace

void NameGenerator::Describe(Engine::TypeBuilder<NameGenerator>& type) {
    type.Field("nameTemplatesData", &NameGenerator::m_NameTemplatesData);
}

std::string NameGenerator::GenerateName() {
    Intialize();
    const auto& lists = Statics().allNameTemplates;
    if (lists.empty()) {
        return std::string(c_NoName);
    }
    // The list is drawn before the entry, so an entry of a short list comes up more often than one
    // of a long list.
    const auto& list = lists[static_cast<std::size_t>(RandomIndex(lists.size()))];
    if (list.empty()) {
        return std::string(c_NoName);
    }
    return list[static_cast<std::size_t>(RandomIndex(list.size()))];
}

void NameGenerator::Intialize() {
    if (Statics().initialized) {
        return;
    }
    // Set before loading, so a list that fails to load is not tried again on the next call.
    Statics().initialized = true;
    LoadAndImportNameTemplates();
}

void NameGenerator::LoadAndImportNameTemplates() {
    // These lists take the next free indices, so their positions depend on what was imported
    // before them.
    LoadAndImportNameTemplate("FemaleHumanName", 3);
    LoadAndImportNameTemplate("MaleHumanName", 3);
    LoadAndImportNameTemplate("AsianName", 1);
}

void NameGenerator::LoadAndImportNameTemplate(std::string_view templateName, int minCharCount) {
    const auto asset = ZADidaz::AssetLoader::LoadAsset<Engine::TextAsset>(
        {}, "NameGenerator/" + std::string(templateName), false, true, true);
    // An invalid asset adds no list at all, and the lists after it take lower indices.
    if (!ZADidaz::EngineExtensions::IsValid(asset, templateName, true, nullptr, true)) {
        return;
    }
    ImportNameTemplate(asset->Text(), minCharCount);
}

std::vector<std::string> NameGenerator::ParseNameTemplate(std::string_view text, int minCharCount) {
    // Lines of blanks only, with the line ends and the one space after them.
    static const std::regex c_BlankLines(R"(^\s+$[\r\n]* )", std::regex::ECMAScript | std::regex::multiline);
    const std::string cleaned = std::regex_replace(std::string(text), c_BlankLines, "");
    std::vector<std::string> names;
    std::size_t start = 0;
    // With a minimum of 3, "Anna, Bo,,Eva" gives "Anna", the filler for "Bo", nothing for the
    // empty piece, and "Eva". The last piece needs no comma: its end is the end of the text, and
    // start then passes the size and ends the loop.
    while (start <= cleaned.size()) {
        const std::size_t comma = std::min(cleaned.find(',', start), cleaned.size());
        if (comma > start) {
            std::string name = Trimmed(std::string_view(cleaned).substr(start, comma - start));
            names.push_back(Engine::Utf16::Length(name) < minCharCount ? std::string(c_Filler) : std::move(name));
        }
        start = comma + 1;
    }
    return names;
}

void NameGenerator::ImportNameTemplate(std::string_view text, int minCharCount) {
    Statics().allNameTemplates.push_back(ParseNameTemplate(text, minCharCount));
}

const std::vector<std::vector<std::string>>& NameGenerator::AllNameTemplates() {
    return Statics().allNameTemplates;
}

bool NameGenerator::IsAllNameImported() {
    // False before a component has woken, as well as while the routine still runs.
    const Engine::Ref<NameGenerator>& script = Statics().staticScript;
    return script && script->m_IsAllNameImported;
}

void NameGenerator::Awake() {
    // With several components the last to wake is the one that IsAllNameImported reports on.
    Statics().staticScript = this;
    StartRoutine(ImportNameTemplates());
}

Engine::Routine NameGenerator::ImportNameTemplates() {
    for (std::size_t i = 0; i < m_NameTemplatesData.size(); ++i) {
        // An empty slot adds no list, so later assets move down one index; the frame is still
        // waited for.
        if (m_NameTemplatesData[i]) {
            ImportNameTemplate(m_NameTemplatesData[i]->Text(), c_SceneListMinimum);
        }
        co_await Engine::EndOfFrame();
    }
    m_IsAllNameImported = true;
}

std::string NameGenerator::GenerateName(int templateIndex, int looseliness) {
    const auto& lists = Statics().allNameTemplates;
    if (templateIndex < 0 || static_cast<std::size_t>(templateIndex) >= lists.size()) {
        throw std::out_of_range(fmt::format("There is no name list {}", templateIndex));
    }
    Statics().nameTemplate = lists[static_cast<std::size_t>(templateIndex)];
    // The list's own shortest and longest entries become the limits: "Bo", "Anna" and "Katarina"
    // allow lengths from 2 to 8. An empty list passes through here and is refused by the longer
    // overload.
    int maxLength = 0;
    int minLength = 99;
    for (const std::string& name : Statics().nameTemplate) {
        const int length = Engine::Utf16::Length(name);
        maxLength = std::max(maxLength, length);
        minLength = std::min(minLength, length);
    }
    return GenerateName(templateIndex, maxLength, minLength, looseliness);
}

std::string NameGenerator::GenerateName(int templateIndex, int maxLength, int minLength, int looseliness) {
    const auto& lists = Statics().allNameTemplates;
    if (templateIndex < 0 || static_cast<std::size_t>(templateIndex) >= lists.size() ||
        lists[static_cast<std::size_t>(templateIndex)].empty()) {
        throw std::out_of_range(fmt::format("There is no name list {}", templateIndex));
    }
    Statics().nameTemplate = lists[static_cast<std::size_t>(templateIndex)];
    const auto& names = Statics().nameTemplate;
    // The number of trailing characters that must match when a name is extended: 1 becomes 2 and 9
    // becomes 4. A higher value keeps the result closer to the entries.
    const int order = std::clamp(looseliness, 2, 4);
    const auto draw = [&] {
        const std::string& source = names[static_cast<std::size_t>(RandomIndex(names.size()))];
        return GeneratedName(Engine::Utf16::Substring(source, 0, order), order, 0);
    };
    const auto unfit = [&](const std::string& name) {
        const int length = Engine::Utf16::Length(name);
        return length > maxLength || length < minLength;
    };
    std::string result = draw();
    for (int restarts = 0; unfit(result);) {
        Engine::Log::Warning(result);
        result = draw();
        // The hundredth redraw ends the loop and is used whether it fits or not, so the limits are
        // not guaranteed.
        if (++restarts == c_MaxRestarts) {
            Engine::Log::Error("too many try");
            break;
        }
    }
    const std::u32string points = Engine::Utf16::ToCodePoints(result);
    // The spaces are added after the length check and do not count towards maxLength.
    return points.size() >= 6 ? SpacedAtCapitals(points) : result;
}

// Adds one character and calls itself for the next. With order 2 and the entries "Anna", "Anton"
// and "Hanna", "An" is followed by n or t; after "Ann" the key "nn" leads to a, and after "Anna"
// the key "na" is last in both entries that hold it, so the name ends.
std::string NameGenerator::GeneratedName(std::string sourceString, int order, int depth) {
    const std::u32string source = Engine::Utf16::ToCodePoints(sourceString);
    // The last order characters, or the whole text when it is shorter.
    const std::u32string key = source.substr(source.size() - std::min<std::size_t>(source.size(), order));
    // Candidates in the order of their first appearance.
    std::vector<std::pair<char32_t, int>> counts;
    int total = 0;
    for (const std::string& entry : Statics().nameTemplate) {
        const std::u32string name = Engine::Utf16::ToCodePoints(entry);
        // Only the first place where an entry holds the key counts, so an entry adds at most one
        // follower.
        const std::size_t found = name.find(key);
        if (found == std::u32string::npos) {
            continue;
        }
        const std::size_t next = found + key.size();
        const char32_t follower = next < name.size() ? name[next] : c_EndMark;
        const auto slot =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == follower; });
        if (slot == counts.end()) {
            counts.emplace_back(follower, 1);
        } else {
            ++slot->second;
        }
        ++total;
    }
    // No entry holds the key, so the text cannot grow and is returned as it is.
    if (total == 0) {
        return sourceString;
    }
    // Weights each follower by its count: with a twice and e once, total is 3, draws 0 and 1 pick
    // a, and 2 picks e.
    const int drawn = Engine::Random::Range(0, total);
    int running = 0;
    char32_t picked = c_EndMark;
    for (const auto& [candidate, count] : counts) {
        running += count;
        if (running > drawn) {
            picked = candidate;
            break;
        }
    }
    if (picked == c_EndMark) {
        return sourceString;
    }
    Engine::Utf16::AppendCodePoint(sourceString, picked);
    // Some lists never reach an end: with just "aaa" and order 2, the key "aa" is always followed
    // by a. The calls at depths 0 to 100 add at most 101 characters before the text is returned as
    // it stands.
    if (depth < c_MaxDepth) {
        return GeneratedName(std::move(sourceString), order, depth + 1);
    }
    Engine::Log::Warning("Too deep " + sourceString);
    return sourceString;
}

}  // namespace Quorvel
