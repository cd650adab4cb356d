/*
 * Drives a panel whose fades run through a state machine, checking group alpha, input blocking and
 * completion callbacks. The fixture builds the input manager and a panel that starts hidden, and
 * each test then calls InitQv before it asks for states. Time moves through Pump, which steps the
 * engine and then runs the panel's own update. Two further tests cover a focusable card that is
 * used without InitQv and the hash kept for an animator parameter's name.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/Animator.h"
#include "game/input/InputManager.h"
#include "game/statemachine/AnimatorParameter.h"
#include "game/statemachine/Focusable.h"
#include "game/statemachine/Showable.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::StateMachine {
namespace {

// Both states block input and fade linearly over the machine's 0.5 seconds, so alpha in mid-fade
// is in proportion to the time passed.
constexpr const char* c_Panel = R"(
name: Panel
RectTransform: {size: [400, 400]}
CanvasGroup: {}
StateMachine.Showable:
  defaultState: Hide
  stateMachine:
    durationConstant: 0.5
    Actions:
      elements:
        - {key: Show, value: {blockInputDuringState: true, canvasGroupAlpha: {target: ., variable: {endValue: 1, linear: true}}}}
        - {key: Hide, value: {blockInputDuringState: true, canvasGroupAlpha: {target: ., variable: {endValue: 0, linear: true}}}}
)";

class AlphaComponentTest : public Testing::EngineFixture {
protected:
    // Input is explicitly unblocked here, so a block seen later comes from a fade. InitQv on the
    // panel is left to the tests, since one of them checks its state beforehand.
    AlphaComponentTest() {
        input = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        input->InitQv();
        input->SetBlockInput(false, "Test");
        Build(c_Panel);
        panel = Get<Showable>("Panel");
        group = Get<Engine::CanvasGroup>("Panel");
    }

    /// Runs the owner's frame passes for `frames` frames.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1);
            // The panel's update is called by hand after the step, so the fade reads the time of
            // the frame that was just advanced.
            panel->UpdateQv();
        }
    }

    Engine::Ref<InputManager> input;
    Engine::Ref<Showable> panel;
    Engine::Ref<Engine::CanvasGroup> group;
    std::vector<ShowState> completed;
};

TEST_F(AlphaComponentTest, InitShowsTheDefaultStateAtOnceAndLeavesInputFree) {
    EXPECT_TRUE(panel->IsShown());  // the zero value, before any state
    panel->InitQv();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(input->GetBlockInput());
    EXPECT_EQ(panel->GetAction(ShowState::Show)->AnimatedAlphaComponent(), panel.Get());
}

TEST_F(AlphaComponentTest, AFadeBlocksInputUntilItCompletesAndCallsBackOnce) {
    panel->InitQv();
    panel->SetState(
        ShowState::Show, [this](ShowState state) { completed.push_back(state); }, false);
    EXPECT_TRUE(input->GetBlockInput());
    // Sixteen frames take the fade past 0.4 but not to its end. The next sixteen carry it over the
    // 0.5 second mark, where the callback runs and the block is lifted.
    Pump(16);
    EXPECT_GT(group->Alpha(), 0.4f);
    EXPECT_TRUE(completed.empty());
    Pump(16);
    EXPECT_THAT(completed, testing::ElementsAre(ShowState::Show));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(input->GetBlockInput());
}

TEST_F(AlphaComponentTest, AnImmediateRequestCallsBackTwiceAndAZeroLongOneOnce) {
    panel->InitQv();
    panel->SetState(
        ShowState::Show, [this](ShowState state) { completed.push_back(state); }, true);
    // With a positive duration an immediate change reports completion twice, so a callback passed
    // with it must tolerate being run again. With a duration of zero it runs once.
    EXPECT_THAT(completed, testing::ElementsAre(ShowState::Show, ShowState::Show));
    EXPECT_FALSE(input->GetBlockInput());

    completed.clear();
    panel->stateMachine.durationConstant = 0.0f;
    panel->SetState(
        ShowState::Hide, [this](ShowState state) { completed.push_back(state); }, true);
    EXPECT_THAT(completed, testing::ElementsAre(ShowState::Hide));
}

TEST_F(AlphaComponentTest, ARequestWithoutACallbackDropsTheEarlierOne) {
    panel->InitQv();
    panel->SetState(
        ShowState::Show, [this](ShowState state) { completed.push_back(state); }, false);
    Pump(5);
    // This overload carries no callback, and the request also clears the one stored for Show.
    // Neither the interrupted fade nor the finished Hide may therefore add to the list.
    panel->SetState(ShowState::Hide, false);
    Pump(40);
    EXPECT_TRUE(completed.empty());
}

TEST_F(AlphaComponentTest, AFadeStoppedBeforeItsEndReleasesItsBlock) {
    panel->InitQv();
    // Hide no longer blocks input, so a block that remained after the switch could come from
    // nothing but the interrupted Show.
    panel->stateMachine.GetAction(ShowState::Hide)->blockInputDuringState = false;
    panel->Show(true, false);
    Pump(5);
    EXPECT_TRUE(input->GetBlockInput());
    panel->Show(false, false);
    // Stopping Show has to release its block at once, because its completion, the other place
    // where a block ends, is not reached.
    EXPECT_FALSE(input->GetBlockInput());
    Pump(40);
    EXPECT_FALSE(input->GetBlockInput());
}

TEST_F(AlphaComponentTest, ARepeatKeepsItsCallbackForTheFadeStillRunning) {
    panel->InitQv();
    panel->Show(true, false);
    Pump(5);
    // Show is already running, so the fade is not restarted, yet the new callback is stored and
    // runs when that fade ends.
    panel->SetState(
        ShowState::Show, [this](ShowState state) { completed.push_back(state); }, false);
    Pump(40);
    EXPECT_THAT(completed, testing::ElementsAre(ShowState::Show));
}

TEST_F(AlphaComponentTest, FocusingAFreshComponentStillRunsTheFocusState) {
    Build(R"(
name: Card
RectTransform: {size: [400, 400]}
CanvasGroup: {alpha: 0.2}
StateMachine.Focusable:
  stateMachine:
    Actions:
      elements:
        - {key: Focus, value: {canvasGroupAlpha: {target: ., variable: {endValue: 1}}}}
)");
    const Engine::Ref<Focusable> card = Get<Focusable>("Card");
    // No state has been set yet, so the request must not be taken for a repeat of the current one.
    // The rise of alpha from 0.2 to 1 shows that the action really ran.
    card->Focus(true, true);
    EXPECT_TRUE(card->StateActive());
    EXPECT_TRUE(card->IsFocused());
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Card")->Alpha(), 1.0f);
}

TEST(AnimatorParameterTest, TheHashIsComputedOnceForEachName) {
    AnimatorParameter parameter;
    parameter.SetName("Speed");
    EXPECT_EQ(parameter.ID(), Engine::Animator::StringToHash("Speed"));
    EXPECT_EQ(parameter.ID(), Engine::Animator::StringToHash("Speed"));
    parameter.SetName("Jump");
    // A new name must discard the stored hash, or ID would go on returning the one for "Speed".
    EXPECT_EQ(parameter.ID(), Engine::Animator::StringToHash("Jump"));
}

}  // namespace
}  // namespace Quorvel::StateMachine
