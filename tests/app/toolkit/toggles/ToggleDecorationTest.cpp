/*
 * Checks two components that decorate a toggle: one animates the colours of a switch, the other
 * shows one of two icons. Both follow the state of an Engine::Toggle, which the tests flip through
 * SetIsOn. Colours need time to settle before they are read, while icons are expected to change at
 * once.
 */
#include <gmock/gmock.h>

#include "app/toolkit/toggles/OnOffToggle.h"
#include "app/toolkit/toggles/ToggleIconOnOff.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

constexpr const char* c_Switch = R"(
name: Switch
RectTransform: {size: [200, 130]}
Image: {}
Toggle: {isOn: false}
OnOffToggle: {dotOnColor: "#00FF00", dotOffColor: "#FF0000", textSelectedColor: "#FFFFFF", textUnselectedColor: "#808080"}
children:
  - name: OnText
    RectTransform: {}
    Text: {text: On}
    UI_CommonAnimator: {animName: Toggle, animationTime: 0.2, useColorAnim: true}
  - name: OffText
    RectTransform: {}
    Text: {text: Off}
    UI_CommonAnimator: {animName: Toggle, animationTime: 0.2, useColorAnim: true}
  - name: Dot
    RectTransform: {}
    Image: {}
    UI_CommonAnimator: {animName: Toggle, animationTime: 0.2, useColorAnim: true}
)";

class ToggleDecorationTest : public Testing::EngineFixture {
protected:
    // Asks for the Graphic base type, so the same lookup serves the Image of the dot and the Text
    // of the labels.
    Engine::Color ColorOf(Engine::GameObject* root, const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::Graphic>()->GetColor();
    }
};

TEST_F(ToggleDecorationTest, TheSwitchEndsInTheColoursOfItsState) {
    const auto toggle = Build(c_Switch);
    // The animations take 0.2 s, so after 0.3 s the final colours are in place even for the state
    // the switch starts in.
    Wait(0.3);
    EXPECT_EQ(ColorOf(toggle, "Dot"), Engine::Color(1, 0, 0, 1));
    // The unselected grey has 0x80 = 128 per channel, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(ColorOf(toggle, "OnText").r, 0.5f, 0.01f);

    toggle->GetComponent<Engine::Toggle>()->SetIsOn(true);
    Wait(0.3);
    EXPECT_EQ(ColorOf(toggle, "Dot"), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(ColorOf(toggle, "OffText"), Engine::Color(1, 1, 1, 1));
}

TEST_F(ToggleDecorationTest, IconsFollowTheToggleAndAMissingOneIsReported) {
    const auto root = Build(R"(
name: Row
RectTransform: {}
children:
  - {name: Check, RectTransform: {}, Image: {}, Toggle: {isOn: true}}
  - {name: On, RectTransform: {}}
  - {name: Off, RectTransform: {}}
  - {name: Icons, RectTransform: {}, ToggleIconOnOff: {toggle: ~Check, onIcon: ~On, offIcon: ~Off}}
)");
    const auto shown = [&](const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
    };
    // No frame is stepped, so the icons must already match the toggle's initial state when the
    // build returns.
    EXPECT_TRUE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    root->GetTransform()->Find("Check")->GetGameObject()->GetComponent<Engine::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(shown("On"));
    EXPECT_TRUE(shown("Off"));

    // Announced before the build, because the error is logged while the component without a toggle
    // is being set up. The count then makes sure that it is reported once and not repeatedly.
    ExpectError("Toggle is invalid");
    Build("{name: Lonely, RectTransform: {}, ToggleIconOnOff: {}}");
    EXPECT_EQ(CountLogged("Toggle is invalid"), 1);
}

}  // namespace
}  // namespace QBGame
