#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/content/terms/Terms.h"
#include "engine/core/text/Strings.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/shell/FormalAddress.h"

namespace {

using testing::ElementsAreArray;

struct Case {
    const char* Language;
    const char* Text;
    std::vector<std::string> Formal;
};

TEST(FormalAddress, FindsTheWordsThatSpeakToThePlayerFormally) {
    const std::vector<Case> cases = {
        {"fr", "Vous pouvez chanter", {"Vous", "pouvez"}},
        {"fr", "Chantez", {"Chantez"}},
        {"fr", "Chantez avec vous", {"Chantez", "vous"}},
        {"fr", "Connectez-vous à votre compte pour garder vos avatars.", {"Connectez", "vous", "votre", "vos"}},
        {"fr", "Êtes-vous prêt ? Faites glisser, puis veuillez patienter.", {"Êtes", "vous", "Faites", "veuillez"}},
        {"fr", "Vous chanterez plus tard", {"Vous", "chanterez"}},
        {"fr", "Rendez-vous sur scène !", {"Rendez", "vous"}},
        // The familiar form, words that end in "-ez" and are no verb (the noun "rendez-vous" too), a quoted title
        // and a name.
        {"fr", "Tu es hors ligne. Lie ton compte pour garder tes avatars.", {}},
        {"fr", "Chante chez toi, assez fort pour le nez du micro.", {}},
        {"fr", "Ton rendez-vous avec la console.", {}},
        {"fr", "Chante « Vous et moi » avec Inès Lopez, puis \"Restez là\".", {}},
        {"de", "Sie sind offline", {"Sie"}},
        {"de", "Singen Sie mit!", {"Sie"}},
        {"de", "Verknüpfen Sie Ihr Konto, damit wir Ihnen helfen.", {"Sie", "Ihr", "Ihnen"}},
        {"de", "Sie", {"Sie"}},
        {"de", "Ihr Handy ist das Mikrofon. Ihre Avatare bleiben.", {"Ihr", "Ihre"}},
        // "sie" of "they" and "she", a sentence about her, the familiar plural, and a quoted title.
        {"de", "Du bist offline. Deine Avatare bleiben, wenn sie fertig sind.", {}},
        {"de", "Mira wartet. Sie singt gleich.", {}},
        {"de", "Ihr seid dran!", {}},
        {"de", "Sing „Sie und ich“ mit deinen Freunden.", {}},
        // Other languages have no form that the app checks.
        {"it", "Lei può cantare", {}},
        {"en", "Vous", {}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(Testing::FormalAddress::WordsIn(each.Text, each.Language), ElementsAreArray(each.Formal))
            << each.Language << ": " << each.Text;
    }
}

class FormalTerms : public Testing::BaseFixture {};

// The app says "tu" and "du" to its player: every French and German text of the terms, and not only those that a
// sweep comes to.
TEST_F(FormalTerms, NoFrenchOrGermanTermSpeaksToThePlayerFormally) {
    for (const char* code : {"fr", "de"}) {
        const Engine::TermLanguage& language = *Engine::Terms::FindLanguage(code);
        for (const std::string& term : Engine::Terms::All()) {
            const std::string text = Engine::Terms::TryTranslate(term, language).value_or("");
            const std::vector<std::string> formal = Testing::FormalAddress::WordsIn(text, code);
            EXPECT_TRUE(formal.empty()) << term << " in " << language.Name << ": \"" << text << "\" says \""
                                        << Engine::Strings::Join(formal, "\", \"") << "\", where the app says \""
                                        << Testing::FormalAddress::FamiliarPronoun(code) << "\"";
        }
    }
}

}  // namespace
