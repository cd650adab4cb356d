/*
 * Follows button presses through a screen, its renderers and its lock, and checks how being
 * covered changes the screen. Two records are compared: Seen holds what a renderer was offered,
 * and Buttons what reached the TestScreen.
 */
#include <gtest/gtest.h>

#include "app/states/ControlRegistry.h"
#include "app/states/comp/StateRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "tests/app/states/ScreenFixture.h"

namespace {

using ZADidaz::AdvancedFSM::FSM;

/// Takes the buttons whose name it is given.
class ClaimingRenderer : public QBGame::StateRenderer {
public:
    bool OnUIButton(Engine::Button& button) override {
        Seen.push_back(button.GetGameObject()->Name());
        return button.GetGameObject()->Name() == Claims;
    }

    std::string Claims;
    std::vector<std::string> Seen;
};

class ScreenBase : public Testing::ScreenFixture {};

TEST_F(ScreenBase, DropsTapsWhileLockedCoveredOrOver) {
    Open(EScreen::A);
    Testing::TestScreen& a = Screen(EScreen::A);
    Tap("Play");
    Step(2);
    EXPECT_EQ(a.Buttons, std::vector<std::string>{"Play"});

    a.LockInputEvents();
    Tap("Play");
    Step(2);
    a.UnlockInputEvents();
    // Covered by a screen that keeps it visible.
    Open(EScreen::B, FSM::EStack::Push);
    // Both layouts have a "Play" button, so the press is handed to A directly instead of being
    // looked up by name.
    a.SimulateButtonPress("Play");
    Step(2);
    a.CloseImmediate({});
    a.SimulateButtonPress("Play");
    Step(2);
    // Of the four presses only the first counts; the locked, the covered and the closed one leave
    // no entry.
    EXPECT_EQ(a.Buttons.size(), 1u);
}

TEST_F(ScreenBase, RenderersSeeButtonsFirstWhileTheirRootShows) {
    // Replaces the layout that the fixture's constructor wrote, and must come before Open, whose
    // entry shows it.
    AddScreenLayout(EScreen::A, {"Play", "Store"});
    Open(EScreen::A);
    Testing::TestScreen& a = Screen(EScreen::A);
    const auto first = a.AddStateRenderer<ClaimingRenderer>(a.GuiPrefab().Get(), "Play");
    first->Claims = "Play";
    const auto second = a.AddStateRenderer<ClaimingRenderer>(a.GuiPrefab().Get(), "Store");
    second->Claims = "Play";

    Tap("Play");
    Step(2);
    EXPECT_EQ(first->Seen, std::vector<std::string>{"Play"});
    EXPECT_TRUE(second->Seen.empty());
    // The claimed tap is counted here too, because TestScreen notes the name before it hands the
    // button to its base class.
    EXPECT_TRUE(a.Buttons.size() == 1u);

    // A renderer whose root is hidden sees nothing, but is still updated.
    first->SetActive(false);
    Tap("Store");
    Step(2);
    EXPECT_EQ(first->Seen.size(), 1u);
    EXPECT_EQ(second->Seen, std::vector<std::string>{"Store"});
    EXPECT_TRUE(first->QBActive());

    a.RemoveStateRenderers();
    EXPECT_EQ(first->ParentState(), nullptr);
}

TEST_F(ScreenBase, ACoveredScreenTurnsInertAndItsEntryWaitsOnTheStack) {
    Open(EScreen::A);
    Testing::TestScreen& a = Screen(EScreen::A);
    Open(EScreen::B, FSM::EStack::Push);
    const Engine::Ref<Engine::CanvasGroup> group = a.GuiPrefab()->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(a.GetStateRegistration()->ShouldRegister);

    Screen(EScreen::B).CloseImmediate({});
    // Uncovering is not immediate: the frames let the machine drop B before A's group and
    // registration are looked at again.
    Step(3);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(a.GetStateRegistration()->ShouldRegister);
}

}  // namespace
