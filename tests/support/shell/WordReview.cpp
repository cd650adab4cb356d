/*
 * Checks each visible text against a reverse index that leads from a translation back to the terms
 * and languages that give it. `Of` builds the index once per call, skips blank and hidden labels,
 * and hands the rest to `FaultOf`, which gives at most one fault per label. The order of its
 * checks matters: literal texts pass first, then right translations are tested for formal address,
 * and only then are raw keys and foreign translations looked for.
 */
#include "tests/support/shell/WordReview.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "engine/core/text/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/shell/FormalAddress.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using Engine::TermLanguage;

/// The terms and languages whose translation reads so.
using Sources = std::map<std::string, std::vector<std::pair<std::string, const TermLanguage*>>, std::less<>>;

// Several terms or languages may share one text, so each text keeps a list of sources. The entries
// hold the addresses of the languages, which must outlive the map.
Sources TranslationSources() {
    Sources sources;
    for (const std::string& term : Engine::Terms::All()) {
        for (const TermLanguage& language : Engine::Terms::Languages()) {
            sources[*Engine::Terms::TryTranslate(term, language)].emplace_back(term, &language);
        }
    }
    return sources;
}

/// A name, then names after slashes: "Home/StartSing".
bool LooksLikeAKey(const std::string& text) {
    // The whole text must match, with at least one slash and no spaces: "Home/StartSing" is a key,
    // "Step 1/2" is not.
    static const std::regex c_Path("[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+");
    return std::regex_match(text, c_Path);
}

std::string Quoted(const Engine::Text& text) {
    return fmt::format("{} \"{}\"", text.GetGameObject()->Path(), text.GetText());
}

/// A term's text that speaks to the player formally where the app says "tu" or "du".
std::optional<std::string> FormalFault(const Engine::Text& label, const TermLanguage& language) {
    const std::vector<std::string> formal = FormalAddress::WordsIn(label.GetText(), language.Code);
    if (formal.empty()) {
        return std::nullopt;
    }
    // The separator closes one quotation and opens the next, so that each formal word stands in
    // its own quotes.
    return fmt::format("{} speaks to the player formally (\"{}\"), where the app says \"{}\"", Quoted(label),
                       Engine::Strings::Join(formal, "\", \""), FormalAddress::FamiliarPronoun(language.Code));
}

/// The fault of one shown text, or nothing.
std::optional<std::string> FaultOf(const Engine::Text& label, const TermLanguage& language, const Sources& sources) {
    const std::string& text = label.GetText();
    if (std::ranges::find(WordReview::LiteralTexts(), text) != WordReview::LiteralTexts().end()) {
        return std::nullopt;
    }
    const auto found = sources.find(text);
    // Languages are compared by address, so `language` must be an element of `Terms::Languages()`.
    // With a copy, right translations would be reported as foreign.
    const bool isTranslated = found != sources.end() && std::ranges::any_of(found->second, [&](const auto& source) {
                                  return source.second == &language;
                              });
    // Settled before the key checks, so that a term whose translation equals its own name, such as
    // "Home" for "Home", is not taken for a raw key.
    if (isTranslated) {
        return FormalFault(label, language);
    }
    // "#Home/StartSing" is looked up as "Home/StartSing".
    const std::string key = text.starts_with('#') ? text.substr(1) : text;
    const Engine::Ref<Engine::Localize> localize = label.GetGameObject()->GetComponent<Engine::Localize>();
    // Catches a missing term without a slash, which neither the term table nor the path pattern
    // recognises.
    const bool showsAMissingTerm = localize && localize->Enabled() && !localize->Term().empty() &&
                                   localize->Term() == text && !Engine::Terms::Has(text);
    if (Engine::Terms::Has(key) || LooksLikeAKey(key) || showsAMissingTerm) {
        return fmt::format("{} shows a raw key", Quoted(label));
    }
    if (found == sources.end()) {
        return std::nullopt;
    }
    // Where several sources share the text, the fault names the first one indexed, and quotes that
    // term's text in the language under review.
    const auto& [term, other] = found->second.front();
    return fmt::format("{} is the {} text of {}, not the {} one (\"{}\")", Quoted(label), other->Name, term,
                       language.Name, *Engine::Terms::TryTranslate(term, language));
}

}  // namespace

const std::vector<std::string>& WordReview::LiteralTexts() {
    // One static vector serves all calls, which lets `FaultOf` compare iterators taken from two of
    // them.
    static const std::vector<std::string> c_Literals = {"ShowTutorialScreen", "MONTHS"};
    return c_Literals;
}

std::vector<std::string> WordReview::Of(const TermLanguage& language) {
    const Sources sources = TranslationSources();
    std::vector<std::string> faults;
    for (const Engine::Ref<Engine::Text>& label : Engine::FindObjectsOfType<Engine::Text>()) {
        // An empty text counts as blank too, since the search finds nothing in it.
        const bool isBlank = label->GetText().find_first_not_of(" \t\n") == std::string::npos;
        if (!label->IsActiveAndEnabled() || isBlank || !Sight::IsShown(*label->GetGameObject())) {
            continue;
        }
        if (std::optional<std::string> fault = FaultOf(*label, language, sources)) {
            faults.push_back(*std::move(fault));
        }
    }
    return faults;
}

}  // namespace Testing
