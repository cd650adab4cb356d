/*
 * Checks the order of callbacks and the timing of a state machine by giving it actions that write
 * each call into a shared list. Fill sets the duration and puts one recorder behind each of two
 * states. Frame advances scaled time and then runs one update pass, and the tests compare the list
 * with the expected sequence. Covered are immediate changes, late updates, repeated states,
 * duration sources, odd durations and absent actions.
 */
#include "game/statemachine/StateMachine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/time/Time.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel::StateMachine {
namespace {

// Open has the value zero, which is also what a failed state query writes to its output.
enum class Door : std::uint8_t { Open = 0, Shut = 1 };

// Shared by all recorders, so that calls to different actions appear in one sequence. The
// fixture's constructor empties it before each test.
std::vector<std::string> g_Calls;

/// Writes down every callback with its name and progress.
class Recorder : public BaseStateAction {
public:
    Recorder(std::string name, bool late) : m_Name(std::move(name)), m_Late(late) {}

    bool HasLateUpdate() const override { return m_Late; }

protected:
    void OnStateStarted() override { g_Calls.push_back(m_Name + " start"); }
    void OnStateStopped() override { g_Calls.push_back(m_Name + " stop"); }
    void OnStateUpdated(float t) override { g_Calls.push_back(m_Name + " update " + Text(t)); }
    void OnStateLateUpdated(float t) override { g_Calls.push_back(m_Name + " late " + Text(t)); }
    void OnStateCompleted() override { g_Calls.push_back(m_Name + " complete"); }

private:
    static std::string Text(float t) {
        // Adding 0.5 before the cast rounds to the nearest percent, so a progress just below 0.25
        // is still written as 25.
        const int percent = static_cast<int>(t * 100.0f + 0.5f);
        return std::to_string(percent);
    }

    std::string m_Name;
    bool m_Late;
};

class StateMachineTest : public Testing::BaseFixture {
protected:
    StateMachineTest() { g_Calls.clear(); }

    void Fill(float duration, bool late = false) {
        machine.durationConstant = duration;
        // The recorders are new on each call, so settings made on an earlier action do not carry
        // over.
        machine.Actions.elements = {{Door::Open, std::make_shared<Recorder>("open", late)},
                                    {Door::Shut, std::make_shared<Recorder>("shut", late)}};
    }

    /// A frame of `seconds` of scaled time.
    void Frame(float seconds) {
        Engine::Time::Advance(seconds);
        machine.UpdateState();
    }

    StateMachine<Door, Recorder> machine;
};

TEST_F(StateMachineTest, APassReportsTheTimeUpToThePreviousOneAndCompletesAtOne) {
    Fill(1.0f);
    machine.SetState(Door::Open, false);
    EXPECT_TRUE(machine.IsPlayingState);
    for (int i = 0; i < 5; ++i) {
        Frame(0.25f);
        EXPECT_TRUE(machine.IsPlayingState);
    }
    Frame(0.25f);
    EXPECT_FALSE(machine.IsPlayingState);
    // A pass reports the progress reached before its own frame time is added, hence the first
    // update at 0 although a quarter second has already passed. Completion follows the update at
    // 100.
    EXPECT_THAT(g_Calls, testing::ElementsAre("open start", "open update 0", "open update 25", "open update 50",
                                              "open update 75", "open update 100", "open complete"));
    EXPECT_EQ(machine.GetAction(Door::Open)->CurrentStatus, BaseStateAction::Status::Completed);
}

TEST_F(StateMachineTest, AnImmediateChangeCompletesTwiceForAPositiveDurationAndOnceForZero) {
    Fill(1.0f);
    machine.SetState(Door::Open, false);
    g_Calls.clear();
    machine.SetState(Door::Shut, true);
    // The running action is stopped before the next one starts. An immediate change then runs
    // updates at 0 and 100 without waiting for frames, and completion is reported twice.
    EXPECT_THAT(g_Calls, testing::ElementsAre("open stop", "shut start", "shut update 0", "shut update 100",
                                              "shut complete", "shut complete"));
    EXPECT_FALSE(machine.IsPlayingState);

    g_Calls.clear();
    machine.durationConstant = 0.0f;
    machine.SetState(Door::Open, true);
    // The finished Shut action still gets its stop call when another state replaces it. With no
    // duration to divide by, both updates report 0 and completion comes once.
    EXPECT_THAT(g_Calls,
                testing::ElementsAre("shut stop", "open start", "open update 0", "open update 0", "open complete"));
}

TEST_F(StateMachineTest, TheLatePassMovesTheTimerOfLateActions) {
    Fill(1.0f, true);
    machine.SetState(Door::Open, true);
    // Each late call follows the update of the same pass and carries the same progress.
    EXPECT_THAT(g_Calls, testing::ElementsAre("open start", "open update 0", "open late 0", "open update 100",
                                              "open late 100", "open complete", "open complete"));
}

TEST_F(StateMachineTest, RepeatingTheCurrentStateRestartsItOnlyWhenAsked) {
    Fill(1.0f);
    machine.SetState(Door::Open, true);
    g_Calls.clear();
    // Open is still the current state even though it has completed, so this request is dropped
    // without a stop or a start.
    machine.SetState(Door::Open, false);
    EXPECT_THAT(g_Calls, testing::IsEmpty());

    machine.setStateIfSame = true;
    machine.SetState(Door::Open, false);
    EXPECT_THAT(g_Calls, testing::ElementsAre("open stop", "open start"));
    Frame(0.25f);
    // The restart also resets the timer, so the first pass reports 0 again and not the earlier end
    // value.
    EXPECT_THAT(g_Calls.back(), "open update 0");
}

TEST_F(StateMachineTest, DurationsComeFromTheActionWhenItOverridesThem) {
    // The machine's ten seconds are far more than the frames below add up to, so completion there
    // proves that the action's own half second was used.
    Fill(10.0f);
    auto variable = Engine::DataAsset::CreateInstance<DataAssets::Variables::FloatVariable>();
    variable->SetValue(0.5f);
    Recorder& open = *machine.GetAction(Door::Open);
    open.overrideDuration = true;
    open.durationType = FieldType::Variable;
    // The action is given a plain pointer, and the local reference keeps the variable alive while
    // it is used.
    open.durationVariable = variable.Get();
    machine.SetState(Door::Open, false);
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_THAT(g_Calls.back(), "open complete");

    // A missing variable, or a source that is neither, gives 0 seconds: done in the second pass.
    open.durationVariable = nullptr;
    // Going through Shut first is needed because a request for Open while it is the current state
    // would be ignored, and its timer would not start again.
    machine.SetState(Door::Shut, false);
    machine.SetState(Door::Open, false);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_THAT(g_Calls.back(), "open complete");
    // The value 7 matches no source, and the duration falls back to zero instead of to the
    // machine's ten seconds.
    open.durationType = static_cast<FieldType>(7);
    machine.SetState(Door::Shut, false);
    machine.SetState(Door::Open, false);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_THAT(g_Calls.back(), "open complete");
}

TEST_F(StateMachineTest, ANegativeDurationNeverCompletesAndStoppedTimeHoldsAZeroOne) {
    Fill(-1.0f);
    machine.SetState(Door::Open, false);
    for (int i = 0; i < 5; ++i) {
        Frame(0.25f);
    }
    EXPECT_TRUE(machine.IsPlayingState);
    // With a negative duration the progress stays at 0 however much time passes, so the state goes
    // on playing until another one replaces it.
    EXPECT_THAT(g_Calls.back(), "open update 0");

    machine.durationConstant = 0.0f;
    // A zero duration still needs some time to have passed. While the scale is 0 the timer stands
    // still and the passes repeat the update at 0.
    Engine::Time::SetScale(0.0f);
    machine.SetState(Door::Shut, false);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_THAT(g_Calls.back(), "shut update 0");
    Engine::Time::SetScale(1.0f);
    // The first pass after time resumes still sees the old timer value of 0, and the second one
    // sees the quarter second and completes.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_THAT(g_Calls.back(), "shut complete");
}

TEST_F(StateMachineTest, AnEmptyTableOrNoStateDoesNothing) {
    Door state = Door::Shut;
    EXPECT_FALSE(machine.TryGetCurrentState(state));
    // A failed query overwrites its output with the zero value, so callers cannot rely on their
    // own default surviving it.
    EXPECT_EQ(state, Door::Open);
    EXPECT_FALSE(machine.UpdateState());
    EXPECT_FALSE(machine.LateUpdateState());
    machine.SetState(Door::Shut, false);
    // With an empty table the request leaves no current state behind, unlike a table that merely
    // lacks the requested state.
    EXPECT_FALSE(machine.TryGetCurrentState(state));
    Recorder* action = nullptr;
    EXPECT_FALSE(machine.TryGetCurrentAction(action));
    EXPECT_EQ(action, nullptr);
}

TEST_F(StateMachineTest, AStateWithoutAnElementTakesTheDefaultAction) {
    machine.Actions.elements = {{Door::Open, std::make_shared<Recorder>("open", false)}};
    machine.SetState(Door::Shut, false);
    // Nothing plays because there is neither an element nor a default for Shut, but Shut becomes
    // the current state all the same.
    EXPECT_FALSE(machine.IsPlayingState);
    machine.Actions.SetDefaultValue(std::make_shared<Recorder>("other", false));
    machine.SetState(Door::Open, false);
    machine.SetState(Door::Shut, false);
    // The state without an action was recorded, so the default action it now has is stopped first.
    EXPECT_THAT(g_Calls, testing::ElementsAre("other stop", "open start", "open stop", "other start"));
    Recorder* action = nullptr;
    EXPECT_TRUE(machine.TryGetCurrentAction(action));
    EXPECT_EQ(action, machine.Actions.DefaultValue().get());
}

}  // namespace
}  // namespace Quorvel::StateMachine
