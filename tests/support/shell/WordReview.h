#pragma once

#include <string>
#include <vector>

#include "engine/content/terms/Terms.h"

namespace Testing {

/// Reads the texts that a person sees (Sight) as that person would, in the language that the screen is meant to be
/// in, and lists the words that are wrong: a raw key (a term's name, with or without the "#" of a missing one, a path
/// of names, or the key that a `Localize` shows for a term that is missing), and the translation of a term in another
/// language where the language under review has a text of its own, and a French or German term's text that speaks to
/// the player formally (FormalAddress). Texts that no term gives (names, song data,
/// digits, formatted texts such as "Step 1") are left alone, and so are the literal texts that the app shows as they
/// stand. Steps no frame. Main thread only.
class WordReview {
public:
    /// Texts that the app shows as they stand although they look like keys.
    static const std::vector<std::string>& LiteralTexts();

    /// The faults, each naming the text's object and its words.
    static std::vector<std::string> Of(const Engine::TermLanguage& language);
};

}  // namespace Testing
