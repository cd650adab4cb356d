#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Finds where a French or a German text speaks to the player formally. The app says "tu" and "du" to its player,
/// so "Chantez", "Vous pouvez chanter" or "Singen Sie" in its terms is a slip of the translation. What stands in
/// quotes (a song's title, a player's name) is left alone, and so is what reads the same in the familiar form: the
/// German "sie" of "they" and "she", which is lower case within a sentence, and a sentence that opens with "Sie"
/// and a verb of "she" ("Sie singt"). Words of the other languages are never formal here.
class FormalAddress {
public:
    /// The formal words of the text, in the order in which they come; `languageCode` is a term file's key ("fr").
    static std::vector<std::string> WordsIn(std::string_view text, std::string_view languageCode);

    /// How the app speaks to its player in that language ("tu", "du"); empty where no form is checked.
    static std::string_view FamiliarPronoun(std::string_view languageCode);
};

}  // namespace Testing
