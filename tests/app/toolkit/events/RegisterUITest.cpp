/*
 * Checks the registry that stands between a panel's controls and its screen: it hooks the
 * controls, and on a click locks input, plays the button's "Click" animation and then calls the
 * screen back. SetUp builds the panel, hands over the callbacks and registers the panel; the
 * callbacks write to m_Events, which the tests compare. The lock is read through the class and
 * goes hand in hand with the gamepad's, so tests that take one also release it.
 */
#include <gmock/gmock.h>

#include "app/template/gamepad/GamepadController.h"
#include "app/toolkit/events/RegisterUI.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI {
namespace {

using Inputs::GamepadController;

/// A panel with a button that has a 0.3 s "Click" bump, one without, a toggle and a slider, and a button and a
/// toggle under an inactive card.
constexpr const char* c_Panel = R"(
name: Panel
RectTransform: {anchor: stretch}
children:
  - name: Play
    extends: Kit/PrimaryButton
    with: {term: Menu/Play, icon: play_arrow}
    RectTransform: {anchor: bottom, size: [600, 150], y: 200}
    UI_CommonAnimator: {animName: Click, animationTime: 0.3, useScaleAnim: true}
  - name: BackButton
    extends: Kit/IconButton
    with: {icon: arrow_back}
    RectTransform: {anchor: top-left, size: [130, 130], pos: [100, -100]}
  - name: Sound
    extends: Kit/Switch
    RectTransform: {anchor: center, size: [200, 130]}
  - name: Volume
    extends: Kit/Slider
    RectTransform: {anchor: center, size: [600, 130], y: -300}
  - name: Card
    active: false
    RectTransform: {anchor: top, size: [600, 300], y: -400}
    children:
      - {name: Hidden, extends: Kit/SecondaryButton, with: {term: Menu/Play, icon: play_arrow}}
      - {name: HiddenSwitch, extends: Kit/Switch}
)";

class RegisterUITest : public Testing::EngineFixture {
protected:
    // The base has to come first, since Build needs its engine, and the callbacks are handed over
    // before the panel is registered.
    void SetUp() override {
        EngineFixture::SetUp();
        m_Panel = Build(c_Panel);
        m_Registry = ZADidaz::MakeQBObject<RegisterUI>();
        m_Registry->InitializeCallbacks(
            [this](Engine::Button& button) {
                // Notes the lock state at the moment of the call, which tells a callback that runs
                // after the unlock from one that runs while another holder keeps the lock.
                m_Events.push_back(button.GetGameObject()->Name() +
                                   (RegisterUI::IsLockedUIEvents() ? " locked" : " free"));
            },
            [this](Engine::Toggle& toggle, bool isOn) {
                m_Events.push_back(toggle.GetGameObject()->Name() + (isOn ? " on" : " off"));
            },
            {}, [this](Engine::Slider& slider, float) { m_Events.push_back(slider.GetGameObject()->Name()); });
        m_Registry->RegisterUICallback(m_Panel, true);
    }

    // Shuts the registry down while the engine and the panel still exist.
    void TearDown() override {
        m_Registry->Shutdown();
        EngineFixture::TearDown();
    }

    template <class T>
    Engine::Ref<T> Control(const char* path) const {
        // Finds controls under the inactive card too. The path must exist, as the result is used
        // unchecked.
        return m_Panel->GetTransform()->Find(path)->GetGameObject()->GetComponent<T>();
    }

    Engine::Ref<Engine::GameObject> m_Panel;
    std::shared_ptr<RegisterUI> m_Registry;
    std::vector<std::string> m_Events;
};

TEST_F(RegisterUITest, AClickReachesTheScreenAfterItsAnimationAndDropsWhatComesMeanwhile) {
    Tap("Play");
    EXPECT_TRUE(m_Events.empty());
    EXPECT_TRUE(RegisterUI::IsLockedUIEvents());
    EXPECT_TRUE(GamepadController::Locked());
    // Raised under the lock, these three are dropped and not queued: after the 0.3 s animation
    // only Play has arrived, and the lock is released before its callback.
    Control<Engine::Button>("BackButton")->OnClick.Raise();
    Control<Engine::Toggle>("Sound")->SetIsOn(true);
    Control<Engine::Slider>("Volume")->SetValue(0.5f);
    Wait(0.35);
    EXPECT_THAT(m_Events, testing::ElementsAre("Play free"));
    EXPECT_FALSE(GamepadController::Locked());

    // Without a "Click" animation it arrives at once, also unlocked.
    Control<Engine::Button>("BackButton")->OnClick.Raise();
    Control<Engine::Toggle>("Sound")->SetIsOn(false);
    EXPECT_THAT(m_Events, testing::ElementsAre("Play free", "BackButton free", "Sound off"));
}

TEST_F(RegisterUITest, AnotherHolderKeepsTheLockPastTheClick) {
    // A lock taken for a named edition also stops this registry's clicks, although BackButton has
    // no animation to wait for.
    RegisterUI::LockInputEvents(Engine::Edition::ZR2025);
    Control<Engine::Button>("BackButton")->OnClick.Raise();
    EXPECT_TRUE(m_Events.empty());
    RegisterUI::UnlockInputEvents(Engine::Edition::ZR2025);

    Control<Engine::Button>("Play")->OnClick.Raise();
    Wait(0.1);
    // Taken in the middle of the click's animation. At 0.1 + 0.25 = 0.35 s the click gives up its
    // own lock and still reaches the screen, but this second one remains, hence "Play locked".
    m_Registry->LockInputEvents();
    Wait(0.25);
    EXPECT_THAT(m_Events, testing::ElementsAre("Play locked"));
    m_Registry->UnlockInputEvents();
    EXPECT_FALSE(RegisterUI::IsLockedUIEvents());
    EXPECT_FALSE(ControlRegistry::IsLockedUIEvents(Engine::Edition::ZR2025));
}

TEST_F(RegisterUITest, RegisteringAgainHooksNothingTwiceAndReportsEachControl) {
    m_Registry->RegisterUICallback(m_Panel, true);
    EXPECT_EQ(CountLogged("Double button registration detected on: Play"), 1);
    EXPECT_EQ(CountLogged("Double toggle registration detected on: Sound"), 1);
    EXPECT_EQ(CountLogged("Double slider registration detected on: Volume"), 1);
    EXPECT_EQ(CountLogged("Double button registration detected on: Hidden"), 1);
    // Inactive toggles were not hooked the first time, so there is no double to report, whereas
    // the inactive button Hidden is reported.
    EXPECT_EQ(CountLogged("registration detected on: HiddenSwitch"), 0);
    // One event for one click shows that the second registration added no second listener.
    Control<Engine::Button>("BackButton")->OnClick.Raise();
    EXPECT_THAT(m_Events, testing::ElementsAre("BackButton free"));
}

TEST_F(RegisterUITest, ControlsUnderAnInactiveCardAreHookedOnlyIfTheyAreButtons) {
    m_Panel->GetTransform()->Find("Card")->GetGameObject()->SetActive(true);
    Control<Engine::Button>("Card/Hidden")->OnClick.Raise();
    Control<Engine::Toggle>("Card/HiddenSwitch")->SetIsOn(true);
    EXPECT_THAT(m_Events, testing::ElementsAre("Hidden free"));

    // The card is active by now, so the walk meets HiddenSwitch, which was not hooked while it was
    // inactive, and reports it. The buttons were all hooked, Hidden included, so none of them is
    // reported.
    m_Registry->UnregisterCallback(m_Panel, true);
    EXPECT_EQ(CountLogged("Unregistered toggle detected on: HiddenSwitch"), 1);
    EXPECT_EQ(CountLogged("Unregistered button detected on"), 0);
    Control<Engine::Button>("Play")->OnClick.Raise();
    EXPECT_THAT(m_Events, testing::ElementsAre("Hidden free"));
}

TEST_F(RegisterUITest, SimulatedPressesFindButtonsByName) {
    // Between them the two calls give one click, on BackButton, although the name passed lacks its
    // ending.
    m_Registry->SimulateButtonPressC("Back");
    m_Registry->SimulateButtonPress("Back");
    EXPECT_THAT(m_Events, testing::ElementsAre("BackButton free"));
    // A simulated press respects the interactable state, even when the name matches in full.
    Control<Engine::Button>("BackButton")->SetInteractable(false);
    m_Registry->SimulateButtonPress("BackButton");
    EXPECT_EQ(m_Events.size(), 1u);
}

TEST_F(RegisterUITest, ADelayedUnlockComesTwoFramesAfterTheCallback) {
    bool lockedInCallback = false;
    // No animator is called "Nothing", so the callback runs before this returns, yet still under
    // the lock. The final true asks for the delayed unlock: held after one frame, free after two.
    m_Registry->PlayLockedAnimations(
        m_Panel, "Nothing", false, [&] { lockedInCallback = GamepadController::Locked(); }, true);
    EXPECT_TRUE(lockedInCallback);
    Step();
    EXPECT_TRUE(RegisterUI::IsLockedUIEvents());
    Step();
    EXPECT_FALSE(RegisterUI::IsLockedUIEvents());
    EXPECT_EQ(GamepadController::LockLevel(), 0);

    // One unlock too many is logged and must not leave the input locked.
    m_Registry->UnlockInputEvents();
    EXPECT_EQ(CountLogged("GamepadController.Unlock() failed, wasn't locked"), 1);
    EXPECT_FALSE(RegisterUI::IsLockedUIEvents());
}

}  // namespace
}  // namespace QBGame::UI
