#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/storage/DataFolders.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/shell/WordReview.h"

namespace {

/// A term that a layout or the code asks for, and where.
struct Ask {
    std::string Term;
    std::string Where;
};

/// "file:line" of a node.
std::string WhereIs(const Engine::Node& node) {
    try {
        node.Fail("");
    } catch (const Engine::DataError& error) {
        std::string where = error.what();
        return where.substr(0, where.rfind(':'));
    }
}

/// A name, then names after slashes: "Home/StartSing".
bool LooksLikeAKey(const std::string& text) {
    static const std::regex c_Path("[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+");
    return std::regex_match(text, c_Path);
}

/// Where a layout names a term: a `Localize`, a field named `term` or `...Term`, a term's `{Value: ...}`, and the
/// parameters that a layout hands to another one's term.
class LayoutTerms {
public:
    std::vector<Ask> Asks;

    void Read(const std::string& path) { Walk(Engine::ContentFiles::ReadYaml(path), "", path); }

private:
    static bool IsTermField(const std::string& key) {
        return key == "term" || key == "Localize" || key.ends_with("Term");
    }

    /// The parameters that the layout of that path puts where a term goes.
    const std::set<std::string>& TermParameters(const std::string& path) {
        if (const auto known = m_TermParameters.find(path); known != m_TermParameters.end()) {
            return known->second;
        }
        std::set<std::string>& parameters = m_TermParameters[path];
        try {
            const Engine::Node& file = Engine::ContentFiles::ReadYaml(path);
            CollectParameters(file, "", parameters);
        } catch (const Engine::DataError&) {
        }
        return parameters;
    }

    void CollectParameters(const Engine::Node& node, const std::string& key, std::set<std::string>& parameters) {
        if (node.IsText() && node.AsText().starts_with('$') && IsTermField(key)) {
            parameters.insert(node.AsText().substr(1));
        } else if (node.IsList()) {
            for (const Engine::Node& item : node.Items()) {
                CollectParameters(item, key, parameters);
            }
        } else if (node.IsMap()) {
            const std::set<std::string>* handed = HandedOn(node);
            for (const auto& [name, value] : node.Members()) {
                CollectParameters(value, name, parameters);
            }
            if (const Engine::Node* with = node.Find("with"); handed && with && with->IsMap()) {
                for (const auto& [name, value] : with->Members()) {
                    if (handed->contains(name) && value.IsText() && value.AsText().starts_with('$')) {
                        parameters.insert(value.AsText().substr(1));
                    }
                }
            }
        }
    }

    /// The term parameters of the layout that the object extends, or null.
    const std::set<std::string>* HandedOn(const Engine::Node& object) {
        const Engine::Node* extends = object.Find("extends");
        return extends && extends->IsText() ? &TermParameters(extends->AsText()) : nullptr;
    }

    void Add(const Engine::Node& value) {
        // "Localize: remove" takes the component off an object of the layout that this one extends.
        if (value.IsText() && !value.AsText().empty() && !value.AsText().starts_with('$') &&
            value.AsText() != "remove") {
            Asks.push_back({value.AsText(), WhereIs(value)});
        }
    }

    void Walk(const Engine::Node& node, const std::string& key, const std::string& path) {
        if (node.IsList()) {
            for (const Engine::Node& item : node.Items()) {
                Walk(item, key, path);
            }
            return;
        }
        if (!node.IsMap()) {
            if (IsTermField(key)) {
                Add(node);
            }
            return;
        }
        const Engine::Node* value = node.Find("Value");
        if (value && node.Members().size() == 1 && value->IsText() && LooksLikeAKey(value->AsText())) {
            Add(*value);
        }
        const std::set<std::string>* handed = HandedOn(node);
        const Engine::Node* with = node.Find("with");
        for (const auto& [name, member] : node.Members()) {
            if (&member == with && handed && with->IsMap()) {
                for (const auto& [parameter, given] : with->Members()) {
                    if (handed->contains(parameter)) {
                        Add(given);
                    }
                }
                continue;
            }
            Walk(member, name, path);
        }
        // A layout's own defaults for the parameters that it puts where a term goes.
        if (const Engine::Node* defaults = node.Find("params"); defaults && defaults->IsMap()) {
            const std::set<std::string>& own = TermParameters(path);
            for (const auto& [parameter, given] : defaults->Members()) {
                if (own.contains(parameter)) {
                    Add(given);
                }
            }
        }
    }

    std::map<std::string, std::set<std::string>> m_TermParameters;
};

std::vector<Ask> AskedByLayouts() {
    LayoutTerms terms;
    constexpr std::string_view c_Yaml = ".yaml";
    for (const std::string& file : Engine::ContentFiles::List("")) {
        if (file.ends_with(c_Yaml) && !file.starts_with("terms/")) {
            terms.Read(file.substr(0, file.size() - c_Yaml.size()));
        }
    }
    return terms.Asks;
}

/// The string literals of a line of code.
std::vector<std::string> Literals(const std::string& line) {
    std::vector<std::string> literals;
    for (std::size_t open = line.find('"'); open != std::string::npos;) {
        std::size_t close = open + 1;
        while (close < line.size() && line[close] != '"') {
            close += line[close] == '\\' ? 2 : 1;
        }
        if (close >= line.size()) {
            break;
        }
        literals.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return literals;
}

/// The literals of the code that it looks up as terms: the first argument of a look-up, and a key of a family of
/// terms ("AvatarCustomization/Accessories/...") that names no content file. A line that finds an object holds
/// paths of objects instead.
std::vector<Ask> AskedByCode(const std::filesystem::path& root) {
    static const std::regex c_LookUp(
        R"(\b(GetLocalizedText|Translate|TryTranslate|SetTerm|Term|Localized)\s*[({]\s*(std::string\()?\"([^\"]+)\")");
    std::set<std::string> families;
    for (const std::string& term : Engine::Terms::All()) {
        if (term.find('/') != std::string::npos) {
            families.insert(term.substr(0, term.rfind('/')));
        }
    }
    std::vector<Ask> asks;
    for (const char* folder : {"engine", "framework", "game", "app", "link", "online", "avatar", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            const std::string file = entry.path().lexically_relative(root).string();
            std::ifstream source(entry.path());
            std::string line;
            for (int number = 1; std::getline(source, line); ++number) {
                if (line.find('"') == std::string::npos) {
                    continue;
                }
                const std::string where = fmt::format("{}:{}", file, number);
                const bool mayLookUp = line.find("Term") != std::string::npos ||
                                       line.find("Translate") != std::string::npos ||
                                       line.find("Locali") != std::string::npos;
                for (std::sregex_iterator it(line.begin(), line.end(), c_LookUp), end; mayLookUp && it != end; ++it) {
                    asks.push_back({(*it)[3].str(), where});
                }
                if (line.find("Find") != std::string::npos) {
                    continue;
                }
                for (const std::string& text : Literals(line)) {
                    const bool isOfAFamily = LooksLikeAKey(text) && families.contains(text.substr(0, text.rfind('/')));
                    if (isOfAFamily && !Engine::ContentFiles::Find(text + ".yaml")) {
                        asks.push_back({text, where});
                    }
                }
            }
        }
    }
    return asks;
}

/// What the terms lack of what was asked: each ask whose term is not there, or has an empty text in a language.
std::string Lacking(const std::vector<Ask>& asks) {
    std::string lacking;
    std::set<std::string> told;
    for (const Ask& ask : asks) {
        const std::vector<std::string>& literals = Testing::WordReview::LiteralTexts();
        // A key that the code completes ("Common/Genre/" + name) is asked for once it is whole.
        const bool isPartial = ask.Term.ends_with('/') || ask.Term.find('{') != std::string::npos;
        if (isPartial || std::ranges::find(literals, ask.Term) != literals.end()) {
            continue;
        }
        std::string missing;
        for (const Engine::TermLanguage& language : Engine::Terms::Languages()) {
            const std::optional<std::string> text = Engine::Terms::TryTranslate(ask.Term, language);
            if (!text || text->empty()) {
                missing += fmt::format(" {}", language.Name);
            }
        }
        if (!missing.empty() && told.insert(ask.Where + ask.Term).second) {
            lacking += fmt::format("\n  {}: \"{}\" lacks{}", ask.Where, ask.Term, missing);
        }
    }
    return lacking;
}

class TermsAskedFor : public Testing::BaseFixture {};

TEST_F(TermsAskedFor, EveryTermThatALayoutOrTheCodeAsksForIsThereInAllSixLanguages) {
    const std::vector<Ask> byLayouts = AskedByLayouts();
    const std::filesystem::path root = std::filesystem::canonical(Engine::DataFolders::Program() / ".." / ".." / "..");
    const std::vector<Ask> byCode = AskedByCode(root);
    // Both readings find what they look for: the layouts' terms by the hundred, and the code's.
    EXPECT_GT(byLayouts.size(), 300U);
    EXPECT_GT(byCode.size(), 50U);
    EXPECT_EQ(Lacking(byLayouts), "");
    EXPECT_EQ(Lacking(byCode), "");
}

// A layout that hands a missing term to another one's parameter, and one whose own default is missing.
TEST_F(TermsAskedFor, ALayoutThatAsksForAMissingTermIsNamed) {
    WriteFile("content/Probe/Card.yaml",
              "params: {label: Probe/Default}\nchildren:\n  - {name: L, Localize: {term: $label}}\n");
    WriteFile("content/Probe/Screen.yaml",
              "children:\n  - {name: A, extends: Probe/Card, with: {label: Probe/Handed}}\n"
              "  - {name: B, Localize: Home/StartSing}\n  - {name: C, Title: {titleTerm: Probe/Own}}\n");
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
    std::vector<Ask> probed;
    for (const Ask& ask : AskedByLayouts()) {
        if (ask.Where.find("Probe") != std::string::npos) {
            probed.push_back(ask);
        }
    }
    const std::string lacking = Lacking(probed);
    EXPECT_NE(lacking.find("Card.yaml:1: \"Probe/Default\" lacks ENGLISH FRENCH GERMAN ITALIAN SPANISH POLISH"),
              std::string::npos)
        << lacking;
    EXPECT_NE(lacking.find("Screen.yaml:2: \"Probe/Handed\""), std::string::npos) << lacking;
    EXPECT_NE(lacking.find("Screen.yaml:4: \"Probe/Own\""), std::string::npos) << lacking;
    EXPECT_EQ(lacking.find("StartSing"), std::string::npos) << lacking;
}

}  // namespace
