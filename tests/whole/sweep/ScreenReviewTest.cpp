/*
 * Builds small screens from YAML, runs the two reviews over them and matches fragments of the
 * fault strings that come back. ScreenReview takes a picture path and judges how the screen looks;
 * WordReview takes a term language and judges the words on show. The look tests set the resolution
 * before they build, and the word tests set the current language first and hand the same one to
 * the review.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/content/terms/Terms.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/shell/ScreenReview.h"
#include "tests/support/shell/WordReview.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class ScreenReviewTest : public Testing::EngineFixture {};

// One fault of each kind on a dark card, beside a text that has none.
TEST_F(ScreenReviewTest, FindsWhatAPersonWouldMind) {
    Engine::Host::SetResolution({540, 1170});
    // First and Second share one rectangle, so their words collide. Long is 900 wide inside a Box
    // of 200. Cover stands 80 below Under but is 160 high, so the two cross. Spaced is quoted
    // because YAML drops the trailing blanks of a plain value.
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
Image: {color: "#101018"}
children:
  - {name: Fine, RectTransform: {anchor: top, size: [900, 120], y: -200}, Text: {text: Easy to read, size: 64}}
  - {name: Dim, RectTransform: {anchor: top, size: [900, 120], y: -400}, Text: {text: Hard to read, size: 64, color: "#4A4A55"}}
  - {name: First, RectTransform: {anchor: top, size: [900, 120], y: -600}, Text: {text: One on, size: 64}}
  - {name: Second, RectTransform: {anchor: top, size: [900, 120], y: -600}, Text: {text: another, size: 64}}
  - name: Box
    RectTransform: {anchor: top, size: [200, 120], y: -800}
    children:
      - {name: Long, RectTransform: {anchor: center, size: [900, 120]}, Text: {text: Far too long for its box, size: 64}}
  - {name: Under, RectTransform: {anchor: top, size: [900, 120], y: -1000}, Text: {text: Beneath a button, size: 64}}
  - {name: Cover, RectTransform: {anchor: top, size: [900, 160], y: -1080}, Image: {color: "#FF00FF"}, Button: {}}
  - {name: Unseen, RectTransform: {anchor: top, size: [900, 120], y: -1400}, Text: {text: Same as the card, size: 64, color: "#101018"}}
  - name: Roomy
    RectTransform: {anchor: top, size: [300, 120], y: -1600}
    children:
      - {name: Spaced, RectTransform: {anchor: stretch}, Text: {text: "Fits                    ", size: 64, align: Left}}
)");
    const std::vector<std::string> faults = Testing::ScreenReview::Of(testing::TempDir() + "/review.png");
    // AllOf inside Contains asks for both fragments in the same fault. By the WCAG formula #4A4A55
    // on #101018 has a contrast of about 2.2 to 1; the match stops after "2." and leaves the
    // decimals free.
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("Dim \"Hard to read\""), HasSubstr("by 2."))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"One on\" overlaps"), HasSubstr("\"another\""))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"Far too long for its box\" runs past"), HasSubstr("Box"))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"Beneath a button\" lies under the control"), HasSubstr("Cover"))));
    EXPECT_THAT(faults, Contains(HasSubstr("\"Same as the card\" shows no ink")));
    // Contains tolerates further faults, so silence needs its own check: no fault may quote the
    // readable text, not even as the partner in an overlap.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Easy to read"))));
    // Blanks have no ink: spaces that hang past the box, as the one at a line's break does, are no fault.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Fits"))));
}

TEST_F(ScreenReviewTest, AScreenWithNothingButAButtonIsBlank) {
    Engine::Host::SetResolution({540, 1170});
    // There are two images here, the card on the root and the one on the button itself, and
    // neither may count as a picture.
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
Image: {color: "#101018"}
children:
  - {name: Menu, RectTransform: {anchor: top-left, size: [132, 132], x: 100, y: -100}, Image: {}, Button: {}}
)");
    EXPECT_THAT(Testing::ScreenReview::Of(testing::TempDir() + "/blank.png"),
                Contains(HasSubstr("shows no text and no picture")));
}

// What stays over every screen is no content of the screen's own: a screen that shows only that is blank.
TEST_F(ScreenReviewTest, AScreenWithOnlyTheBottomBarIsBlank) {
    Engine::Host::SetResolution({540, 1170});
    const Engine::Ref<Engine::GameObject> screen = Build(R"(
name: Screen
RectTransform: {anchor: stretch}
Image: {color: "#101018"}
children:
  - {name: Content, active: false, RectTransform: {anchor: top, size: [900, 120], y: -200}, Text: {text: Welcome}}
  - name: BottomMenu
    RectTransform: {anchor: bottom, size: [1080, 200], y: 100}
    children:
      - name: HomeButton
        RectTransform: {anchor: left, size: [200, 200], x: 150}
        Image: {color: "#303040"}
        Button: {}
        children:
          - {name: Icon, RectTransform: {anchor: top, size: [80, 80], y: -50}, Image: {color: "#FFFFFF"}}
          - {name: Label, RectTransform: {anchor: bottom, size: [200, 60], y: 40}, Text: {text: Home, size: 40}}
)");
    // The frame is given by object name and covers what lies below it: Icon and Label sit two
    // levels under BottomMenu and still do not count as the screen's own.
    const std::vector<std::string> frame = {"BottomMenu"};
    EXPECT_THAT(Testing::ScreenReview::Of(testing::TempDir() + "/frame.png", frame),
                Contains(HasSubstr("shows nothing of its own, only TestCanvas/Screen/BottomMenu")));
    // With one text of its own the same screen must lose the fault, so the bar's presence alone is
    // not what gets reported.
    screen->GetTransform()->Find("Content")->GetGameObject()->SetActive(true);
    EXPECT_THAT(Testing::ScreenReview::Of(testing::TempDir() + "/content.png", frame),
                Not(Contains(HasSubstr("of its own"))));
}

// Reviewed in German: each text that a term gives must be its German one, and none may be a key.
TEST_F(ScreenReviewTest, TheWordsAreTheTranslationsOfTheLanguageUnderReview) {
    Engine::Terms::SetCurrentLanguage("GERMAN");
    // Five texts fail and five must stay silent. StartSingNope and ShowTutorialScreen are both
    // single words without a slash: the first comes through Localize and is reported, the second
    // is plain text and is not. Hidden holds a key-like text too, but it is inactive.
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
children:
  - {name: Missing, RectTransform: {anchor: top, size: [900, 100], y: -100}, Text: {}, Localize: {term: Home/StartSingNope}}
  - {name: MissingWord, RectTransform: {anchor: top, size: [900, 100], y: -200}, Text: {}, Localize: {term: StartSingNope}}
  - {name: Marked, RectTransform: {anchor: top, size: [900, 100], y: -300}, Text: {text: "#Home/StartSing"}}
  - {name: Named, RectTransform: {anchor: top, size: [900, 100], y: -400}, Text: {text: Home/Welcome}}
  - {name: English, RectTransform: {anchor: top, size: [900, 100], y: -500}, Text: {text: Start singing}}
  - {name: German, RectTransform: {anchor: top, size: [900, 100], y: -600}, Text: {}, Localize: {term: Home/StartSing}}
  - {name: Formatted, RectTransform: {anchor: top, size: [900, 100], y: -700}, Text: {text: Schritt 1}}
  - {name: Literal, RectTransform: {anchor: top, size: [900, 100], y: -800}, Text: {text: ShowTutorialScreen}}
  - {name: Player, RectTransform: {anchor: top, size: [900, 100], y: -900}, Text: {text: Mira Vantoli}}
  - {name: Hidden, active: false, RectTransform: {anchor: top, size: [900, 100], y: -1000}, Text: {text: Home/Pitch}}
)");
    // Exactly these five faults must come, in any order, so an extra one fails the test as a lost
    // one does. The quote after the name keeps the matcher for Missing from fitting the fault of
    // MissingWord.
    EXPECT_THAT(Testing::WordReview::Of(*Engine::Terms::FindLanguage("GERMAN")),
                UnorderedElementsAre(
                    HasSubstr("Missing \"Home/StartSingNope\" shows a raw key"),
                    HasSubstr("MissingWord \"StartSingNope\" shows a raw key"),
                    HasSubstr("Marked \"#Home/StartSing\" shows a raw key"),
                    HasSubstr("Named \"Home/Welcome\" shows a raw key"),
                    HasSubstr("English \"Start singing\" is the ENGLISH text of Home/StartSing, not the GERMAN one")));
}

// The app says "tu" and "du": a term's text that speaks to the player formally fails in French and German, and a
// song's title that says "vous" is no term of the app's.
TEST_F(ScreenReviewTest, AFrenchOrGermanTermThatSpeaksFormallyFails) {
    AddContent("terms/formal.yaml", R"(
Test/Formal: {en: "Sing along", fr: "Chantez avec vous", de: "Singen Sie mit", it: "Canta", es: "Canta", pl: "Śpiewaj"}
Test/Familiar: {en: "You are offline", fr: "Tu es hors ligne", de: "Du bist offline", it: "Sei offline", es: "Estás sin conexión", pl: "Jesteś offline"}
)");
    for (const char* language : {"FRENCH", "GERMAN"}) {
        Engine::Terms::SetCurrentLanguage(language);
        // Song holds the formal words of both languages but has no Localize, so it must stay
        // silent in both passes.
        const Engine::Ref<Engine::GameObject> screen = Build(R"(
name: Screen
RectTransform: {anchor: stretch}
children:
  - {name: Formal, RectTransform: {anchor: top, size: [900, 100], y: -100}, Text: {}, Localize: {term: Test/Formal}}
  - {name: Familiar, RectTransform: {anchor: top, size: [900, 100], y: -200}, Text: {}, Localize: {term: Test/Familiar}}
  - {name: Song, RectTransform: {anchor: top, size: [900, 100], y: -300}, Text: {text: "Vous et moi, Sie und ich"}}
)");
        // Translate follows the current language, so the first pass expects "Chantez avec vous"
        // and the second "Singen Sie mit". The single matcher also demands that Familiar and Song
        // raise nothing.
        EXPECT_THAT(Testing::WordReview::Of(*Engine::Terms::FindLanguage(language)),
                    UnorderedElementsAre(HasSubstr("Formal \"" + Engine::Terms::Translate("Test/Formal") +
                                                   "\" speaks to the player formally")))
            << language;
        // The next pass builds another screen beside this one. Left active, this one's Formal text
        // could add a second fault and break the match on exactly one.
        screen->SetActive(false);
    }
}

}  // namespace
