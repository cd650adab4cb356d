/*
 * Checks that the driver taps and sees a user interface as a person would, and that the gallery's
 * menu opens scenes and takes the user back. The first two tests build one screen from YAML, in
 * which later siblings lie above earlier ones, and compare what the driver refuses with the reason
 * that it gives. The last two add scenes to the content, open the gallery with Show and step a
 * frame before they look at anything.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/driver/DriverScript.h"
#include "tools/gallery/engine/catalog/Catalog.h"
#include "tools/gallery/engine/menu/Shell.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public Testing::EngineFixture {};

/// Makes 2025 the active edition as it wakes, as a scene's toolkit of that edition does.
class Switches2025 : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Switches2025>&) {}

protected:
    void Awake() override { Engine::SetActiveEdition(Engine::Edition::ZR2025); }
};

// The name given here is the key by which a scene's YAML attaches the component, so the two must
// match.
const Engine::Registered<Switches2025> c_Switches2025Type("DriverTest.Switches2025");

// Loads and instantiates the way back while the given edition is in force, and reads the colour of
// its first image. The copy is destroyed at once, so that no second button stays behind for a
// later look-up to find.
Engine::Color WayBackColour(Engine::Edition edition) {
    const Engine::EditionScope scope(edition);
    const auto layer = Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("gallery/WayBack"));
    const Engine::Color colour = layer->GetComponentInChildren<Engine::Image>()->GetColor();
    Engine::DestroyImmediate(layer.Get());
    return colour;
}

TEST_F(DriverTest, RefusesWhatAUserCouldNotDoAndSaysWhy) {
    Build(R"(
name: Home
RectTransform: {anchor: stretch}
children:
  - name: Play
    Image: {}
    Button: {onClick: {target: ~Scrim, method: SetActive, argument: true}}
    children: [{name: Label, Text: {text: Sing now}}]
  - {name: Scrim, active: false, RectTransform: {anchor: stretch}, Image: {color: "#FF0000"}}
)");
    EXPECT_THAT([] { Tap("Scrim"); }, ThrowsMessage<Testing::DriverError>(HasSubstr("No active object")));
    // Play is found by its label here. Its click activates Scrim, which is the last sibling and
    // stretches over the whole screen, so from now on a tap on Play lands on Scrim.
    Testing::RunDriverScript("tap Home/text:Sing now; waitfor Scrim;");
    EXPECT_THAT([] { Tap("Play"); }, ThrowsMessage<Testing::DriverError>(HasSubstr("hits TestCanvas/Home/Scrim")));
    EXPECT_THAT([] { Testing::RunDriverScript("wait soon"); },
                ThrowsMessage<Testing::DriverError>(HasSubstr("wait soon: A number is missing")));
    // The corner is red because Scrim, now active, is drawn over everything else.
    EXPECT_EQ(PixelAt({10, 10}), Engine::Color::Red());
}

// Each of these is drawn, or is there to be drawn, and a person cannot see or reach it.
TEST_F(DriverTest, SeesOnlyWhatAPersonSees) {
    // Most of these objects fail for one reason each. The text colour's alpha 0A is 10 of 255,
    // which rounds to the 0.04 of the faded group. Clipped spans 350 to 650 from the centre of
    // Window, whose mask ends at 300. Sheet is fully transparent and still takes the taps meant
    // for Covered, while Card takes no taps but hides Painted.
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
children:
  - name: Faded
    CanvasGroup: {alpha: 0.04}
    children:
      - {name: InFadedGroup, RectTransform: {anchor: top, size: [300, 150], y: -100}, Image: {}, Button: {}}
  - {name: ClearText, RectTransform: {anchor: top, size: [300, 150], y: -300}, Text: {text: Gone, color: "#FFFFFF0A"}}
  - {name: OffScreen, RectTransform: {anchor: top, size: [300, 150], y: 400}, Image: {}, Button: {}}
  - name: Window
    RectTransform: {anchor: top, size: [600, 200], y: -500}
    RectMask2D: {}
    children:
      - {name: Clipped, RectTransform: {anchor: center, size: [300, 150], x: 500}, Image: {}, Button: {}}
  - {name: Covered, RectTransform: {anchor: top, size: [300, 150], y: -800}, Image: {}, Button: {}}
  - {name: Sheet, RectTransform: {anchor: top, size: [600, 400], y: -700}, Image: {color: "#00000000"}}
  - name: Glass
    RectTransform: {anchor: bottom, size: [400, 200], y: 300}
    Image: {color: "#00000000"}
    Button: {}
    children: [{name: Caption, RectTransform: {anchor: stretch}, Text: {text: Seen through}}]
  - {name: Empty, RectTransform: {anchor: bottom, size: [400, 200], y: 600}}
  - {name: Shrunk, RectTransform: {anchor: bottom, size: [300, 150], y: 900, scale: [0, 0, 1]}, Image: {}, Button: {}}
  - {name: Flat, RectTransform: {anchor: bottom, size: [300, 0], y: 1100}, Image: {}, Button: {}}
  - {name: Painted, RectTransform: {anchor: bottom, size: [300, 150], y: 1300}, Image: {}, Button: {}}
  - {name: Card, RectTransform: {anchor: bottom, size: [500, 300], y: 1300}, Image: {color: "#202030", raycast: false}}
  - {name: Tinted, RectTransform: {anchor: bottom, size: [300, 150], y: 1700}, Image: {}, Button: {}}
  - {name: Wash, RectTransform: {anchor: bottom, size: [500, 300], y: 1700}, Image: {color: "#20203080", raycast: false}}
  - {name: UnderClipped, RectTransform: {anchor: bottom, size: [300, 150], y: 2050}, Image: {}, Button: {}}
  - name: Strip
    RectTransform: {anchor: bottom, size: [300, 100], y: 1900}
    RectMask2D: {}
    children:
      - {name: Overflow, RectTransform: {anchor: center, size: [500, 300], y: 150}, Image: {color: "#202030", raycast: false}}
)");
    // Each reason is a part of the error's text, so a tap that is refused for a different cause
    // fails the test too.
    const std::vector<std::pair<std::string, std::string>> hidden = {
        {"InFadedGroup", "faded out (alpha 0.04)"},
        {"ClearText", "faded out (alpha 0.04) and shows nothing"},
        {"OffScreen", "centre is off the screen"},
        {"Clipped", "outside the mask of TestCanvas/Screen/Window"},
        {"Covered", "a tap there hits TestCanvas/Screen/Sheet"},
        {"Empty", "draws nothing itself"},
        {"Shrunk", "it is scaled to zero"},
        {"Flat", "it has no size"},
        {"Painted", "it lies under the picture TestCanvas/Screen/Card"},
    };
    for (const auto& [name, reason] : hidden) {
        EXPECT_FALSE(IsShown(name)) << name;
        EXPECT_FALSE(CanTap(name)) << name;
        EXPECT_THAT([&] { Tap(name); }, ThrowsMessage<Testing::DriverError>(HasSubstr(reason))) << name;
    }
    // A half-clear wash that takes no taps lets a person see and tap what lies beneath it.
    EXPECT_TRUE(CanTap("Tinted"));
    // So does an opaque picture where its list's mask clips it away.
    EXPECT_TRUE(CanTap("UnderClipped"));
    // Glass has a transparent image of its own and counts as shown through its caption, whereas
    // Empty has neither a picture nor a child.
    EXPECT_TRUE(IsShown("Glass"));
    EXPECT_TRUE(IsShown("Caption"));
    // ClearText holds a text as well, but one too faint to be listed.
    EXPECT_THAT(Labels(), testing::ElementsAre("Seen through"));
    // The three are Tinted, UnderClipped and Glass.
    EXPECT_EQ(TappablePoints().size(), 3U);
}

TEST_F(DriverTest, TheGalleryMenuOpensASceneAndLeadsBackToItsPlace) {
    for (int index = 0; index < 20; ++index) {
        AddContent("gallery/zz/Scene" + std::to_string(index) + ".yaml", "objects: [{name: Marker}]");
    }
    // A file with a bare component and no list of objects is a part, which the catalog must not
    // offer as a scene.
    AddContent("gallery/zz/Part.yaml", "Image: {}");
    EXPECT_THAT(Gallery::Catalog::SceneNames(), testing::Not(testing::Contains("zz/Part")));

    ASSERT_TRUE(Gallery::Show({}));
    Step();
    Tap("Scene9");
    WaitFor("Marker");
    Tap("BackToGallery");
    WaitFor("GalleryMenu");
    // No step comes between the menu's return and this check, so the entry has to be within reach
    // already, not merely present in a long list.
    EXPECT_TRUE(CanTap("Scene9"));
    EXPECT_FALSE(IsShown("BackToGallery"));
    Tap("Edition");
    Step();
    EXPECT_EQ(Label("Edition"), "2024");
}

// The scene's Marker switches the active edition to 2025 while the scene opens, although 2024 was
// picked. The button must keep the look of 2024, so its colour is compared with one that was read
// beforehand under that edition.
TEST_F(DriverTest, TheWayBackTakesTheLookOfTheEditionPickedThoughTheSceneSwitchesTheActiveOne) {
    AddContent("gallery/zz/Switching.yaml", "objects: [{name: Marker, DriverTest.Switches2025: {}}]");
    const Engine::Color look2024 = WayBackColour(Engine::Edition::ZR2024);
    // If both looks were equal, the last check would pass whichever edition the button had
    // followed.
    ASSERT_NE(look2024, WayBackColour(Engine::Edition::ZR2025)) << "the editions' looks differ";

    ASSERT_TRUE(Gallery::Show({.Scene = "zz/Switching", .Edition = Engine::Edition::ZR2024}));
    Step();
    // Proves that the switch did happen; otherwise the colour below would match without testing
    // anything.
    EXPECT_EQ(Engine::ActiveEdition(), Engine::Edition::ZR2025);
    EXPECT_EQ(Find("BackToGallery")->GetComponent<Engine::Image>()->GetColor(), look2024);
}

}  // namespace
