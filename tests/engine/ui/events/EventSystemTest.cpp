/*
 * Sends touches, mouse input and keys to four buttons and checks which are clicked, selected or
 * notified. SetUp builds the buttons and makes each add its name to m_Clicks, so one string shows
 * both the number and the order of clicks. Selection is read back from the current EventSystem
 * through Selected.
 */
#include "engine/ui/events/EventSystem.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class EventSystemTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // A, B and C stand in a row, 300 apart. D lies below and 40 to the right of B, so that
        // moving down from B leads to it.
        Build(R"(
RectTransform: {anchor: stretch}
CanvasGroup: {}
children:
  - {name: A, RectTransform: {pos: [-300, 0], size: [200, 200]}, Image: {}, Button: {}, EventTrigger: {}}
  - {name: B, RectTransform: {pos: [0, 0], size: [200, 200]}, Image: {}, Button: {}}
  - {name: C, RectTransform: {pos: [300, 0], size: [200, 200]}, Image: {}, Button: {}}
  - {name: D, RectTransform: {pos: [40, -300], size: [200, 200]}, Image: {}, Button: {}}
)");
        for (const std::string name : {"A", "B", "C", "D"}) {
            Get<Button>(name)->OnClick.Subscribe(nullptr, [this, name] { m_Clicks += name; });
        }
    }

    static std::string Selected() {
        const Ref<GameObject> selected = EventSystem::Current()->CurrentSelectedGameObject();
        return selected ? selected->Name() : "";
    }

    std::string m_Clicks;
};

TEST_F(EventSystemTest, ATapSendsItsEventsInOrder) {
    std::vector<std::string> seen;
    EventTrigger& trigger = *Get<EventTrigger>("A");
    // Captures the name pointer by value, which is enough because the names passed in are string
    // literals.
    const auto record = [&seen](Event<>& event, const char* name) {
        event.Subscribe(nullptr, [&seen, name] { seen.emplace_back(name); });
    };
    record(trigger.PointerEnter, "enter");
    record(trigger.Select, "select");
    record(trigger.PointerDown, "down");
    record(trigger.PointerUp, "up");
    record(trigger.PointerClick, "click");
    record(trigger.PointerExit, "exit");
    record(trigger.Deselect, "deselect");
    Tap("A");
    // The corner holds no button, so this tap takes the selection away from A.
    TapAt({5, 5});
    EXPECT_THAT(seen, ElementsAre("enter", "select", "down", "up", "click", "exit", "deselect"));
}

TEST_F(EventSystemTest, OnlyAWholeTapOnAnInteractableButtonClicks) {
    Drag(PointOf("A"), PointOf("B"));
    Press("A");
    // Cancels the press on A, which must not count as a click. B is then disabled by itself and C
    // through the group on the root, so m_Clicks stays empty.
    InputFeed::ReleaseAll();
    Step(2);
    Get<Button>("B")->SetInteractable(false);
    Tap("B");
    Get<CanvasGroup>("Built1")->SetInteractable(false);
    Tap("C");
    EXPECT_EQ(m_Clicks, "");

    Get<CanvasGroup>("Built1")->SetInteractable(true);
    // C spans x 740 to 940, so the finger goes down at 939. The pressed button shrinks until its
    // edge is left of 938, yet the release still has to click. LocalScale stays at 1, so layout
    // and scripts see no change.
    PressAt(PointOf("C", {0.995f, 0.5f}));
    Wait(0.5);
    EXPECT_EQ(Find("C")->GetTransform()->LocalScale(), Vector3(1.0f));
    EXPECT_LT(PointOf("C", {1.0f, 0.5f}).x, 938.0f) << "it shrinks from under the finger";
    Release();
    EXPECT_EQ(m_Clicks, "C");
}

TEST_F(EventSystemTest, TheMouseClicksOnceWhetherItIsAFingerOrNot) {
    for (const bool isFinger : {true, false}) {
        Input::SetMouseIsFinger(isFinger);
        InputFeed::MouseMove(PointOf("A"));
        // Move, press and release each get a frame of their own, so they are handled one after
        // another.
        Step();
        InputFeed::MouseButton(0, true);
        Step();
        EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
        // Id 0 names a touch, so it matches only while the mouse acts as a finger.
        EXPECT_EQ(EventSystem::Current()->IsPointerOverGameObject(0), isFinger);
        InputFeed::MouseButton(0, false);
        Step(3);
    }
    EXPECT_EQ(m_Clicks, "AA");
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsButtonOrThrow) {
    // Destroys the button while its own click is still being sent. Neither this nor the exception
    // from B may stop later clicks, and the names added in SetUp must still arrive.
    Get<Button>("A")->OnClick.Subscribe(nullptr, [] { DestroyImmediate(Find("A")); });
    Get<Button>("B")->OnClick.Subscribe(nullptr, [] { throw std::runtime_error("out of tune"); });
    ExpectError("out of tune");
    Tap("A");
    Tap("B");
    Tap("C");
    EXPECT_EQ(m_Clicks, "ABC");
}

TEST_F(EventSystemTest, KeysMoveTheSelectionByPositionOrByLink) {
    Get<Button>("A")->Select();
    // Goes from A to B, then down to D, which Return clicks.
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    EXPECT_EQ(m_Clicks, "D");

    Get<Button>("D")->SetNavigation({.mode = Navigation::Mode::Explicit, .left = Get<Button>("C")});
    // Explicit navigation follows its links alone: no link is set for up, so the selection stays
    // on D although B lies above. Left leads to C, which is really to the right.
    PressKey(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "D");
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "C");

    Get<Button>("C")->SetNavigation({.mode = Navigation::Mode::Horizontal, .wrapAround = true});
    // Horizontal navigation ignores the down key. From C, the last in the row, right wraps around
    // to A.
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "A");
}

TEST_F(EventSystemTest, AHeldDirectionRepeatsAfterTheDelay) {
    Get<Button>("A")->Select();
    InputFeed::Key(KeyCode::RightArrow, true);
    // The first move comes at once; the first repeat has to fall between about 0.45 and 0.55
    // seconds.
    Wait(0.45);
    EXPECT_EQ(Selected(), "B");
    Wait(0.1);
    EXPECT_EQ(Selected(), "C");
}

TEST_F(EventSystemTest, TheNavigationSwitchStopsKeysButNotTouch) {
    EventSystem::Current()->SetSendNavigationEvents(false);
    Tap("A");
    // A is selected by the tap, yet the arrow must not move on to B and Return must not add a
    // second click.
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::Return);
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(m_Clicks, "A");
}

}  // namespace
}  // namespace Engine
