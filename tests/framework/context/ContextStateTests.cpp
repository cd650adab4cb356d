/*
 * Exercises the state machine that the context manager runs for itself, with Common at the bottom
 * and WaitForSync or Gaming above it. Tests request states through the manager and compare the
 * whole stack, top first. Some requests change the stack at once, while others are checked after
 * an update. A separate game machine stands in for a title, because both the wait and the gaming
 * state react to what a game does.
 */
#include <gmock/gmock.h>

#include "framework/context/messages/ContextConst.h"
#include "framework/context/states/GamingState.h"
#include "framework/context/states/WaitForSyncState.h"
#include "tests/framework/context/ContextFixture.h"

namespace ZADidaz::Context {
namespace {

using AdvancedFSM::FSM;
using Const::EContextState;
using testing::ElementsAre;

class ContextStateTest : public ContextFixture {
protected:
    // The state machine exists only once a user is registered, and the helpers below use it
    // without a null check.
    ContextStateTest() { m_Manager->AddDefaultUserContext(); }

    std::vector<std::string> Stack() const {
        std::vector<std::string> keys;
        for (const AdvancedFSM::FSMState* state : m_Manager->ContextFsm()->GetStates()) {
            keys.push_back(state->Reference().ToString());
        }
        return keys;
    }

    State::Context::GamingState& Gaming() const {
        // The cast to a reference throws if the state is of another type, so a wrong registration
        // stops the test here.
        return dynamic_cast<State::Context::GamingState&>(*m_Manager->GetState(EContextState::Gaming));
    }
};

TEST_F(ContextStateTest, StateRequestsReplaceTheTopAtOnce) {
    EXPECT_THAT(Stack(), ElementsAre("WaitForSync", "Common"));
    EXPECT_EQ(m_Manager->ContextFsm()->Name(), "CtxFsm");
    // Asking for the state that is already on top leaves the stack as it is, with no second entry.
    m_Manager->SetState(EContextState::WaitForSync);
    EXPECT_THAT(Stack(), ElementsAre("WaitForSync", "Common"));

    m_Manager->SetState(EContextState::Gaming);
    EXPECT_THAT(Stack(), ElementsAre("Gaming", "Common"));
    const auto* waiting = m_Manager->GetState(EContextState::WaitForSync);
    EXPECT_FALSE(waiting->Active());
    // A replaced state becomes inactive but keeps its user context, so it can be entered again
    // later.
    EXPECT_TRUE(waiting->UserContext());

    m_Manager->SetState(EContextState::WaitForSync, FSM::EStack::Push);
    EXPECT_THAT(Stack(), ElementsAre("WaitForSync", "Gaming", "Common"));
    // Common is already at the bottom, so this request removes the top entry and adds nothing:
    // WaitForSync goes and Gaming is uncovered. With Clear, the request below goes all the way
    // down to Common.
    m_Manager->SetState(EContextState::Common);
    m_Manager->Update();
    EXPECT_THAT(Stack(), ElementsAre("Gaming", "Common"));

    m_Manager->SetState(EContextState::Common, FSM::EStack::Clear);
    m_Manager->Update();
    EXPECT_THAT(Stack(), ElementsAre("Common"));
}

TEST_F(ContextStateTest, TheWaitCountsFramesAndDeclaresReadyUsersOnlyOverGaming) {
    const auto& waiting =
        dynamic_cast<State::Context::WaitForSyncState&>(*m_Manager->GetState(EContextState::WaitForSync));
    m_Manager->Update();
    m_Manager->Update();
    EXPECT_EQ(waiting.FrameBeforeDisplay(), 4);

    m_Manager->AddFakeUserContext(EPlayerType::Human);
    auto game = MakeQBObject<FSM>("Game");
    m_Manager->LinkFsmToUserContextes(game);
    m_Manager->SetState(EContextState::Gaming);
    m_Manager->SetState(EContextState::WaitForSync, FSM::EStack::Push);
    // A null message is allowed: there is a wait but nothing to send. Because WaitForSync lies
    // over Gaming, the local user is declared ready within this call, the fake user follows, and
    // no update is needed.
    m_Manager->WaitForOtherUsers(nullptr);
    EXPECT_TRUE(Logged("AUserIsReady - Local 0 Id:0"));
    EXPECT_TRUE(Logged("Waiting for 0 users"));
    EXPECT_FALSE(m_Manager->WaitingForUsers());
}

TEST_F(ContextStateTest, GamingEndsWhenItsWatchedGameStateLeaves) {
    m_Manager->SetState(EContextState::Gaming);
    auto game = MakeQBObject<FSM>("Game");
    auto stage = MakeQBObject<AdvancedFSM::FSMState>("Stage");
    game->RegisterState(stage);
    game->SetState("Stage");
    game->Update();

    // Both calls are ignored, the first for its unknown key and the second for a value that is not
    // a state. With nothing to watch, Gaming survives the update.
    Gaming().ReceiveData(std::string("Other"), {stage});
    EXPECT_FALSE(Gaming().GameState());
    Gaming().ReceiveData(Const::EContextData::GameState, {std::int32_t{3}});
    EXPECT_FALSE(Gaming().GameState());
    m_Manager->Update();
    EXPECT_THAT(Stack(), ElementsAre("Gaming", "Common"));

    Gaming().ReceiveData(Const::EContextData::GameState, {stage});
    EXPECT_EQ(Gaming().GameState(), stage.get());
    m_Manager->Update();
    EXPECT_THAT(Stack(), ElementsAre("Gaming", "Common"));
    // Clearing the game's states makes the watched one leave. The stack is compared after two
    // updates, by which time Gaming has removed itself.
    game->ClearStates(false);
    m_Manager->Update();
    m_Manager->Update();
    EXPECT_THAT(Stack(), ElementsAre("Common"));
}

}  // namespace
}  // namespace ZADidaz::Context
