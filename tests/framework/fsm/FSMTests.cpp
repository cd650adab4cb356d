/*
 * Drives a state machine through requests and frames, and checks which states it calls and in what
 * order. SetState files a request, and a later Update carries it out, unless the machine is in
 * immediate mode. The scripted states write their calls to one shared trace, so the order between
 * states is visible, and they can refuse, throw or act from inside a call. Tests therefore compare
 * either the trace or the stack, whose top comes first.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/fsm/FSMState.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::AdvancedFSM {
namespace {

using testing::ElementsAre;

/// Notes what it is told, and throws from the call that is named in ThrowsFrom.
struct ScriptedState : FSMState {
    ScriptedState(const ReferenceKey& key, std::vector<std::string>& trace) : FSMState(key), Trace(trace) {}

    void Enter() override {
        FSMState::Enter();
        Note("Enter");
    }
    void Exit() override { Note("Exit"); }
    void FrontToBack() override { Note("FrontToBack"); }
    void BackToFront() override { Note("BackToFront"); }
    void FrontUpdate() override { ++FrontUpdates; }
    void BackgroundUpdate() override { ++BackgroundUpdates; }
    // The -1 shows that no value was waiting in the exchange table.
    void LoadDataFromExchangeTable() override { Received = ReadValue("Level", -1); }
    void OnStateWillExit(FSMState*) override { Fail("OnStateWillExit"); }
    // The question itself is not traced. Without a next state the answer is no, whatever Consents
    // says.
    bool CanMoveTo(FSMState* next) override {
        Fail("CanMoveTo");
        return Consents && next;
    }

    // The call is noted before the action runs and before it may throw, so a crashing call still
    // appears in the trace.
    void Note(const std::string& call) {
        Trace.push_back(Reference().ToString() + " " + call);
        if (Action && call == ActsOn) {
            Action();
        }
        Fail(call);
    }

    void Fail(const std::string& call) const {
        if (call == ThrowsFrom) {
            throw std::runtime_error("boom");
        }
    }

    std::vector<std::string>& Trace;
    std::string ThrowsFrom;
    std::string ActsOn;
    std::function<void()> Action;
    bool Consents = true;
    int FrontUpdates = 0;
    int BackgroundUpdates = 0;
    int Received = 0;
};

class FSMTest : public Testing::BaseFixture {
protected:
    // The members below are ready when this body runs. Home is entered here and its calls are
    // wiped, so a test starts with Home on the stack and an empty trace.
    FSMTest() {
        m_Fsm->SetState("Home");
        m_Fsm->Update();
        m_Trace.clear();
    }

    // The state is returned even if the machine refuses it, as happens with a second Home.
    std::shared_ptr<ScriptedState> Register(FSM& fsm, const char* key) {
        auto state = MakeQBObject<ScriptedState>(key, m_Trace);
        fsm.RegisterState(state);
        return state;
    }

    // The frame has to move on before the Update, because a request made in a frame may not be
    // carried out by another Update of that frame.
    void NextFrame() {
        Engine::FrameLoop::Step();
        m_Fsm->Update();
    }

    std::vector<std::string> Stack() const {
        std::vector<std::string> keys;
        for (const FSMState* state : m_Fsm->GetStates()) {
            keys.push_back(state->Reference().ToString());
        }
        return keys;
    }

    // Hands the trace over and leaves it empty, so the next check sees just what came later.
    std::vector<std::string> TakeTrace() { return std::exchange(m_Trace, {}); }

    // Declared before the states, which keep a reference to it; the machine likewise has to exist
    // before they are registered.
    std::vector<std::string> m_Trace;
    std::shared_ptr<FSM> m_Fsm = MakeQBObject<FSM>("Main");
    std::shared_ptr<ScriptedState> m_Home = Register(*m_Fsm, "Home");
    std::shared_ptr<ScriptedState> m_PopUp = Register(*m_Fsm, "PopUp");
    std::shared_ptr<ScriptedState> m_Shop = Register(*m_Fsm, "Shop");
};

TEST_F(FSMTest, APopUpSendsTheScreenAndItsSubStateToTheBackAndBringsThemBack) {
    const auto tabs = MakeQBObject<FSM>("Tabs");
    const auto tab = Register(*tabs, "Tab");
    m_Home->PushSubFsm(tabs);
    tabs->SetState("Tab");
    NextFrame();
    // Setting up the sub machine has left calls in the trace.
    m_Trace.clear();

    FSMState::WriteValue("Level", 4);
    m_Fsm->SetState("PopUp", FSM::EStack::Push);
    m_Fsm->Update();
    // The request was made in this frame, so nothing has been entered yet.
    EXPECT_TRUE(m_Trace.empty());
    const int tabUpdates = tab->FrontUpdates;
    NextFrame();
    // The new state enters first, then the covered one goes to the back, followed by the state of
    // its sub machine.
    EXPECT_THAT(TakeTrace(), ElementsAre("PopUp Enter", "Home FrontToBack", "Tab FrontToBack"));
    EXPECT_EQ(m_PopUp->Received, 4);
    EXPECT_EQ(m_Home->BackgroundUpdates, 1);
    // Home gets its background update, but its sub machine stands still by default: the tab has
    // had neither kind of update since the count was taken.
    EXPECT_EQ(tab->FrontUpdates + tab->BackgroundUpdates, tabUpdates);

    QBLog::EnableLogType(FSM::c_TagDump, true);
    m_Fsm->LogStack();
    EXPECT_TRUE(Logged("PopUp at 0 - in Stack\nHome at 1 - in Stack\nFSM: Main - Name: Main \n"));
    EXPECT_EQ(m_Fsm->FormatSubStatesList(0), "\tMain\n\t\tPopUp\n\t\tHome\n\t\t\t\tTabs\n\t\t\t\t\tTab\n");

    // With this switch the sub machine keeps running behind the pop-up.
    tabs->SetExecuteBackgroundUpdates(true);
    NextFrame();
    EXPECT_EQ(tab->BackgroundUpdates, 1);
    // This marks the state as finished, and the next frame takes it off the stack.
    m_PopUp->EndState();
    NextFrame();
    EXPECT_THAT(TakeTrace(), ElementsAre("PopUp Exit", "Home BackToFront", "Tab BackToFront"));
}

TEST_F(FSMTest, APoolMachinePushesWithoutAskingAndASequentialOneAsksTheTopOnly) {
    m_Home->Consents = false;
    m_Fsm->SetDefaultLogical(FSM::ELogical::Pool);
    m_Fsm->SetState("PopUp");
    NextFrame();
    // Home refuses to move, yet the pool machine pushes without asking it to leave.
    EXPECT_FALSE(m_Home->NeedToExit());
    EXPECT_THAT(Stack(), ElementsAre("PopUp", "Home"));

    m_Fsm->SetDefaultLogical(FSM::ELogical::Sequential);
    m_Fsm->SetState("Shop");
    NextFrame();
    // The sequential machine asks the top state to leave and passes over Home below it. Shop is
    // still waiting after this frame.
    EXPECT_TRUE(m_PopUp->NeedToExit());
    EXPECT_FALSE(m_Home->NeedToExit());
    EXPECT_TRUE(m_Fsm->IsNextState("Shop"));
}

TEST_F(FSMTest, ASubMachineThatIsTakenAwayIsShutDownOnlyWhenAsked) {
    const auto tabs = MakeQBObject<FSM>("Tabs");
    const auto tab = Register(*tabs, "Tab");
    m_Home->PushSubFsm(tabs);
    // The key decides, not the object: a second machine with the same key is refused, and the list
    // keeps the first.
    m_Home->PushSubFsm(MakeQBObject<FSM>("Tabs"));
    EXPECT_TRUE(Logged("key already in use: Tabs"));
    EXPECT_EQ(m_Home->SubFsmsList().size(), 1u);
    EXPECT_EQ(m_Home->RemoveSubFsm("Other"), nullptr);

    // With false the machine comes back intact and can be pushed again. The default below shuts it
    // down, which drops its states and clears their link to it, although the caller still receives
    // the machine.
    EXPECT_EQ(m_Home->RemoveSubFsm("Tabs", false), tabs);
    EXPECT_TRUE(m_Home->SubFsmsList().empty());
    EXPECT_TRUE(tabs->IsStateRegistered("Tab"));
    m_Home->PushSubFsm(tabs);
    EXPECT_EQ(m_Home->RemoveSubFsm("Tabs"), tabs);
    EXPECT_FALSE(tabs->IsStateRegistered("Tab"));
    EXPECT_EQ(tab->Fsm(), nullptr);
}

TEST_F(FSMTest, ARequestOnlyAsksAndWaitsForConsent) {
    m_Home->Consents = false;
    m_Fsm->SetState("Shop", FSM::EStack::Replace);
    NextFrame();
    EXPECT_TRUE(m_Home->NeedToExit());
    // As long as Home refuses, the request is kept and tried again.
    EXPECT_TRUE(m_Fsm->IsNextState("Shop"));
    m_Home->Consents = true;
    NextFrame();
    // Consent lets Shop in, but Home has not ended itself and so remains below it.
    EXPECT_THAT(Stack(), ElementsAre("Shop", "Home"));
}

TEST_F(FSMTest, RequestsAreEnteredOneAFrameAndCanBeWithdrawn) {
    m_Fsm->SetDefaultLogical(FSM::ELogical::Pool);
    m_Fsm->SetState("Home");
    // Clear drops the waiting request for Home, which would otherwise be reported as already
    // active. The false puts Shop below Home instead of on top.
    m_Fsm->SetState("Shop", FSM::EQueue::Clear, false);
    m_Fsm->SetState("PopUp");
    m_Fsm->SetState("Shop");
    // Last removes the newer of the two requests for Shop, so the first one is still carried out.
    m_Fsm->RemoveState("Shop", FSM::ERemoving::Last);
    NextFrame();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop"));
    NextFrame();
    EXPECT_THAT(Stack(), ElementsAre("PopUp", "Home", "Shop"));
    EXPECT_EQ(m_Fsm->NextStatesCount(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FSMTest, MistakenRequestsAndRegistrationsAreRefused) {
    m_Fsm->SetState("Nowhere");
    EXPECT_TRUE(Logged("AdvancedFSM.SetState() failed - unknown state: Nowhere"));
    m_Fsm->SetState("Home");
    // Home is known but already on the stack, so the refusal comes when the request is carried
    // out, not when it is made.
    NextFrame();
    EXPECT_TRUE(Logged("AdvancedFSM.PushStateToStack failed (Main) - Home is already active in stack(0)!"));
    Register(*m_Fsm, "Home");
    // A second state with a used key does not replace the first.
    EXPECT_EQ(m_Fsm->GetState("Home"), m_Home.get());
    // A state belongs to one machine, and Shop is already registered in the main one.
    MakeQBObject<FSM>("Other")->RegisterState(m_Shop);
    EXPECT_TRUE(Logged("State is referenced on several FSM, this is prohibited! - "));
}

TEST_F(FSMTest, AStateThatCrashesOnEnterLeavesInTheSamePass) {
    int crashes = 0;
    FSM::ExceptionThown().Subscribe(nullptr, [&](const std::exception&) { ++crashes; });
    m_PopUp->ThrowsFrom = "Enter";
    m_Fsm->SetState("PopUp", FSM::EStack::Push);
    NextFrame();
    EXPECT_TRUE(Logged("PopUp has crashed on Enter()\nboom\n"));
    // The exception does not escape from Update. The state is taken out by its Exit and Home
    // returns to the front, within the same frame.
    EXPECT_THAT(m_Trace, ElementsAre("PopUp Enter", "Home FrontToBack", "PopUp Exit", "Home BackToFront"));
    EXPECT_EQ(crashes, 1);
}

TEST_F(FSMTest, AStateThatCrashesOnExitStaysLockedOut) {
    m_Home->ThrowsFrom = "Exit";
    m_Fsm->ForceEndTopStateAndSetState("Home");
    NextFrame();
    EXPECT_TRUE(Logged("Home has crashed on Exit()"));
    EXPECT_TRUE(Logged("Home is already active in stack(0)!"));
    // Home has left the stack, yet it still counts as active after the failed Exit. It cannot be
    // entered again, and the machine is over.
    EXPECT_TRUE(m_Fsm->IsOver());
}

TEST_F(FSMTest, AnEscapingExceptionLeavesTheMachineUsable) {
    m_Home->ThrowsFrom = "CanMoveTo";
    m_Fsm->SetState("Shop");
    // Unlike a crash in Enter or Exit, one in CanMoveTo comes out of Update. The request survives
    // it and is carried out in the next frame.
    EXPECT_THROW(NextFrame(), std::runtime_error);
    m_Home->ThrowsFrom = "OnStateWillExit";
    NextFrame();
    EXPECT_THAT(Stack(), ElementsAre("Shop", "Home"));

    m_Trace.clear();
    m_Shop->EndState();
    // Home throws while it is told that Shop will exit. The following frame completes the exit,
    // and both calls appear in the trace once.
    EXPECT_THROW(NextFrame(), std::runtime_error);
    NextFrame();
    EXPECT_THAT(m_Trace, ElementsAre("Shop Exit", "Home BackToFront"));
}

TEST_F(FSMTest, AnImmediateRequestFromInsideAPassIsPutOff) {
    m_Fsm->SetStateChangeMode(FSM::EMode::Immediate);
    m_Shop->ActsOn = "Enter";
    // The action runs inside the Enter of Shop, while the machine is in the middle of a change.
    // The request is logged and kept for the next Update instead of nesting a second change.
    m_Shop->Action = [this] { m_Fsm->SetState("PopUp"); };
    m_Fsm->SetState("Shop");
    EXPECT_TRUE(Logged("You're trying to change the state at a forbidden time"));
    EXPECT_THAT(Stack(), ElementsAre("Shop", "Home"));
    m_Fsm->Update();
    EXPECT_THAT(Stack(), ElementsAre("PopUp", "Shop", "Home"));
}

TEST_F(FSMTest, AVolatileStateEntersAtOnceAndIsFreedAfterItsExit) {
    auto toast = MakeQBObject<ScriptedState>("Toast", m_Trace);
    const std::weak_ptr<ScriptedState> watch = toast;
    // The move leaves the machine as owner, so the weak pointer tells when it lets go.
    m_Fsm->SetVolatileState(std::move(toast));
    // No new frame is needed before this state enters.
    m_Fsm->Update();
    EXPECT_THAT(Stack(), ElementsAre("Toast", "Home"));
    m_Fsm->TopState()->EndState();
    NextFrame();
    EXPECT_TRUE(watch.expired());
}

TEST_F(FSMTest, AStateMayShutItsOwnMachineDownWhileItExits) {
    m_Home->ActsOn = "Exit";
    m_Home->Action = [this] { m_Fsm->Shutdown(); };
    m_Fsm->ForceEndTopStateAndSetState("Shop");
    NextFrame();
    // The pass has to stop after the Exit that shut the machine down: Shop was requested but is
    // neither entered nor registered any more.
    EXPECT_THAT(m_Trace, ElementsAre("Home Exit"));
    EXPECT_TRUE(m_Fsm->IsOver());
    EXPECT_FALSE(m_Fsm->IsStateRegistered("Shop"));
}

TEST_F(FSMTest, AStateThatReturnsToAnEmptiedStackIsNoNewTop) {
    int changes = 0;
    FSM::OnTopStateChanged().Subscribe(nullptr, [&](FSMState*, FSMState*) { ++changes; });
    m_Fsm->ForceEndTopStateAndSetState("Home");
    NextFrame();
    // Home leaves and enters again, so the top is the same state before and after, and no change
    // is announced. The move to Shop below counts as one.
    EXPECT_EQ(changes, 0);
    m_Fsm->ForceEndTopStateAndSetState("Shop");
    NextFrame();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace ZADidaz::AdvancedFSM
