/*
 * Checks three small helpers: a selector that swaps an Image's sprite and colour, the keys that
 * hide menus or canvases while U is held, and the attribute that describes an inspector button.
 * The selector and key tests build objects from text and read the state back from them. The hidden
 * state and its event are reached through the TrailerHelper class, not an instance, and the keys
 * are fed in frame by frame.
 */
#include <gtest/gtest.h>

#include "app/toolkit/behaviours/QBButtonAttribute.h"
#include "app/toolkit/behaviours/SpriteSelector.h"
#include "app/toolkit/behaviours/TrailerHelper.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class SelectorsAndTrailer : public Testing::EngineFixture {
protected:
    /// Holds U, presses the key in one frame, and lets both go.
    void UnderU(Engine::KeyCode key) {
        // U goes down a frame ahead, so it is already held when the key arrives. The last step
        // lets the release take effect before the next call, which may press the same key again.
        Engine::InputFeed::Key(Engine::KeyCode::U, true);
        Step(1);
        Engine::InputFeed::Key(key, true);
        Step(1);
        Engine::InputFeed::Key(key, false);
        Engine::InputFeed::Key(Engine::KeyCode::U, false);
        Step(1);
    }
};

TEST_F(SelectorsAndTrailer, ASpriteSelectorShowsTheChosenSpriteAndItsColourOnlyWithAChange) {
    const auto object = Build(R"(
name: Shape
Image: {color: "#FFFFFF"}
SpriteSelector:
  m_Sprites: [Avatar/Icons/FS_Round, Avatar/Icons/FS_Oval, Avatar/Icons/FS_Heart]
  m_SpritesColors: ["#FF0000", "#00FF00"]
)");
    const auto selector = object->GetComponent<SpriteSelector>();
    const auto image = object->GetComponent<Engine::Image>();
    EXPECT_EQ(selector->SelectedImage(), -1);

    // Sprites and colours are matched by index: 1 gives FS_Oval and the second colour, green.
    // Index 2 is a valid sprite beyond the two colours.
    selector->SetSprite(1);
    EXPECT_EQ(selector->SelectedImage(), 1);
    EXPECT_EQ(image->GetSprite()->Name(), "FS_Oval");
    EXPECT_EQ(image->GetColor(), Engine::Color(0, 1, 0, 1));

    // The same sprite again keeps a colour set by someone else; the last sprite has no colour of its own.
    image->SetColor(Engine::Color(0, 0, 1, 1));
    selector->SetSprite(1);
    EXPECT_EQ(image->GetColor(), Engine::Color(0, 0, 1, 1));
    selector->SetSprite(2);
    EXPECT_EQ(image->GetSprite()->Name(), "FS_Heart");
    EXPECT_EQ(image->GetColor(), Engine::Color(0, 0, 1, 1));

    // With three sprites, 3 is the first index past the end and -1 is the value reported before a
    // choice. Neither clears the selection; both leave sprite 2 in place.
    for (const int outside : {3, -1}) {
        selector->SetSprite(outside);
        EXPECT_EQ(selector->SelectedImage(), 2);
        EXPECT_EQ(image->GetSprite()->Name(), "FS_Heart");
    }
}

TEST_F(SelectorsAndTrailer, ASelectorWithoutAnImageSaysSoAndChangesNothing) {
    ExpectError("ImageSelector.Image is invalid");
    const auto object = Build("{name: Bare, SpriteSelector: {m_Sprites: [Avatar/Icons/FS_Round]}}");
    const auto selector = object->GetComponent<SpriteSelector>();
    // Without an Image the choice is not recorded either, so the selection stays at -1 after both
    // calls.
    selector->SetSprite(0);
    selector->SetSprite(0);
    EXPECT_EQ(selector->SelectedImage(), -1);
}

TEST_F(SelectorsAndTrailer, TheTrailerKeysHideTheMenusOrEveryCanvasOnlyWhileUIsHeld) {
    const auto screens = Build(R"(
name: Screens
children:
  - name: Home
    Canvas: {}
    CanvasScaler: {}
    children:
      - {name: Menu, RectTransform: {}}
      - {name: Card, children: [{name: Menu, RectTransform: {}}]}
  - {name: Helper, TrailerHelper: {}}
)");
    const auto home = screens->GetTransform()->Find("Home")->GetGameObject();
    std::vector<bool> told;
    const Engine::Owner listener;
    TrailerHelper::OnHideMenu().Subscribe(&listener, [&told](bool hidden) { told.push_back(hidden); });

    // M without U has to leave the state alone; the listener's list at the end would also show a
    // stray call.
    PressKey(Engine::KeyCode::M);
    EXPECT_FALSE(TrailerHelper::HideMenu());

    UnderU(Engine::KeyCode::M);
    EXPECT_TRUE(TrailerHelper::HideMenu());
    // Menus are found at different depths, directly under the canvas and inside Card, while the
    // canvas object stays active.
    EXPECT_FALSE(home->GetTransform()->Find("Menu")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(home->GetTransform()->Find("Card/Menu")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(home->ActiveSelf());

    // The whole canvas goes, and comes back with its menus still hidden.
    UnderU(Engine::KeyCode::F);
    EXPECT_FALSE(home->ActiveSelf());
    UnderU(Engine::KeyCode::F);
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_FALSE(home->GetTransform()->Find("Menu")->GetGameObject()->ActiveSelf());

    UnderU(Engine::KeyCode::M);
    EXPECT_TRUE(home->GetTransform()->Find("Card/Menu")->GetGameObject()->ActiveSelf());
    // Two entries for four key combinations: only the M presses notify, and hiding the canvas with
    // F does not.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SelectorsAndTrailer, AnInspectorButtonIsNamedAfterItsMethodUnlessItSaysOtherwise) {
    const QBButtonAttribute plain("ResetSave");
    EXPECT_EQ(plain.buttonName, "ResetSave");
    EXPECT_FALSE(plain.useValue);
    EXPECT_EQ(plain.color, ButtonColor::Default);
    EXPECT_EQ(static_cast<int>(plain.flags), 20);
    // The std::string is spelled out because a bare literal converts to bool sooner than to
    // std::string, and the bool form, used below, sets useValue.
    const QBButtonAttribute named("ResetSave", std::string("Reset"), ButtonColor::Red);
    EXPECT_EQ(named.buttonName, "Reset");
    EXPECT_EQ(named.color, ButtonColor::Red);
    // Comes from the method name and not from the label "Reset".
    EXPECT_EQ(named.NicifyMethodName(), "ResetSave");
    const QBButtonAttribute valued("SetLevel", true, ButtonColor::DarkMagenta);
    EXPECT_TRUE(valued.useValue);
    EXPECT_EQ(valued.buttonName, "SetLevel");
    // Pins the enumerator's number, so a change in the enum that shifts it fails here.
    EXPECT_EQ(static_cast<int>(ButtonColor::DarkMagenta), 18);
}

}  // namespace
}  // namespace QBGame
