#include "tests/support/shell/FormalAddress.h"

#include <algorithm>
#include <array>

#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/text/Utf16.h"

namespace Testing {
namespace {

/// A word as a reader meets it: whether a sentence opens with it, which is where a German pronoun is capitalised
/// whatever it means, whether it is quoted, and whether a hyphen joins it to the word before ("rendez-vous").
struct Word {
    std::string Text;
    bool OpensASentence = false;
    bool IsQuoted = false;
    bool IsJoined = false;
};

bool EndsASentence(char32_t character) {
    return character == U'.' || character == U'!' || character == U'?' || character == U'\u2026' || character == U'\n';
}

/// Marks that open a quote, and those that close one; some are both, as German closes with the English opening mark.
bool OpensAQuote(char32_t character) {
    return character == U'"' || character == U'\u00AB' || character == U'\u201C' || character == U'\u201E';
}
bool ClosesAQuote(char32_t character) {
    return character == U'"' || character == U'\u00BB' || character == U'\u201D' || character == U'\u201C';
}

/// Letters make words; an apostrophe or a hyphen parts them ("l'image", "Connectez-vous").
std::vector<Word> WordsOf(std::string_view text) {
    std::vector<Word> words;
    bool opensASentence = true;
    bool isQuoted = false;
    // Whether only a hyphen stands between the word that ended last and the next one.
    bool isJoined = false;
    Word word;
    const auto endWord = [&] {
        if (!word.Text.empty()) {
            words.push_back(std::move(word));
            opensASentence = false;
        }
        word = {};
    };
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Engine::Utf16::NextCodePoint(text, offset);
        if (Engine::Unicode::IsLetter(character)) {
            if (word.Text.empty()) {
                word.OpensASentence = opensASentence;
                word.IsQuoted = isQuoted;
                word.IsJoined = isJoined && !words.empty();
            }
            Engine::Utf16::AppendCodePoint(word.Text, character);
            continue;
        }
        isJoined = character == U'-' && !word.Text.empty();
        endWord();
        if (Engine::Unicode::IsDigit(character)) {
            opensASentence = false;
        } else if (EndsASentence(character)) {
            opensASentence = true;
        } else if (isQuoted && ClosesAQuote(character)) {
            isQuoted = false;
        } else if (!isQuoted && OpensAQuote(character)) {
            isQuoted = true;
        }
    }
    endWord();
    return words;
}

bool IsCapitalised(const std::string& word) {
    std::size_t offset = 0;
    return Engine::Unicode::IsUpper(Engine::Utf16::NextCodePoint(word, offset));
}

template <std::size_t Count>
bool IsOneOf(const std::string& word, const std::array<std::string_view, Count>& words) {
    return std::ranges::find(words, word) != words.end();
}

/// "vous" and its possessives, "êtes" and the other forms of "vous" that do not end in "-ez", and every other verb
/// that does ("Chantez", "pouvez", "chanterez"), but for the few words that end so and are no verb. A capitalised
/// word within a sentence is a name ("Lopez").
bool IsFormalInFrench(const Word& word) {
    static constexpr std::array<std::string_view, 8> c_Formal = {"vous",   "votre", "vos",    "vôtre",
                                                                 "vôtres", "êtes",  "faites", "dites"};
    static constexpr std::array<std::string_view, 2> c_NoVerbs = {"chez", "assez"};
    const std::string lower = Engine::Strings::ToLower(word.Text);
    if (IsOneOf(lower, c_Formal)) {
        return true;
    }
    const bool isAName = IsCapitalised(word.Text) && !word.OpensASentence;
    return lower.size() >= 4 && lower.ends_with("ez") && !IsOneOf(lower, c_NoVerbs) && !isAName;
}

/// "Sie" with a capital, but where it opens a sentence with a verb of "she" ("Sie singt"): "Sie sind", "Sie
/// können" and "Singen Sie" speak to the reader. Within a sentence the capital of "Ihnen" and "Ihr" says it too. At
/// a sentence's start "Ihr" before a verb is the familiar plural ("Ihr seid dran"), and a possessive before a noun,
/// which German writes with a capital, is the formal "your" ("Ihr Handy"): the app's texts never speak of her or
/// their phone there.
bool IsFormalInGerman(const Word& word, const Word* next) {
    static constexpr std::array<std::string_view, 6> c_Possessives = {"Ihr",   "Ihre",  "Ihren",
                                                                      "Ihrem", "Ihrer", "Ihres"};
    if (word.Text == "Sie") {
        const bool speaksOfHer = word.OpensASentence && next != nullptr && next->Text.ends_with('t');
        return !speaksOfHer;
    }
    if (!word.OpensASentence) {
        return word.Text == "Ihnen" || IsOneOf(word.Text, c_Possessives);
    }
    const bool beforeANoun = next != nullptr && IsCapitalised(next->Text);
    return IsOneOf(word.Text, c_Possessives) && beforeANoun;
}

/// The noun "rendez-vous" within a sentence ("ton rendez-vous") speaks to nobody; at a sentence's start it is the
/// formal "go" ("Rendez-vous sur scène", where the app says "Rends-toi").
bool IsInAFrenchNoun(const std::vector<Word>& words, std::size_t index) {
    const auto isRendezVous = [&](std::size_t first) {
        return first + 1 < words.size() && !words[first].OpensASentence &&
               Engine::Strings::ToLower(words[first].Text) == "rendez" && words[first + 1].IsJoined &&
               Engine::Strings::ToLower(words[first + 1].Text) == "vous";
    };
    return isRendezVous(index) || (index > 0 && isRendezVous(index - 1));
}

}  // namespace

std::vector<std::string> FormalAddress::WordsIn(std::string_view text, std::string_view languageCode) {
    const std::vector<Word> words = WordsOf(text);
    std::vector<std::string> formal;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const Word& word = words[index];
        if (word.IsQuoted || (languageCode == "fr" && IsInAFrenchNoun(words, index))) {
            continue;
        }
        const Word* next = index + 1 < words.size() ? &words[index + 1] : nullptr;
        const bool isFormal =
            (languageCode == "fr" && IsFormalInFrench(word)) || (languageCode == "de" && IsFormalInGerman(word, next));
        if (isFormal) {
            formal.push_back(word.Text);
        }
    }
    return formal;
}

std::string_view FormalAddress::FamiliarPronoun(std::string_view languageCode) {
    if (languageCode == "fr") {
        return "tu";
    }
    if (languageCode == "de") {
        return "du";
    }
    return {};
}

}  // namespace Testing
