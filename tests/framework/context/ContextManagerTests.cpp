/*
 * Follows users through the context manager: how they are registered, numbered, coloured, waited
 * for and removed. Default users, fake users and player callbacks all end up in the one list that
 * Contextes returns, and most checks read that list. Whether the manager acts as server is decided
 * by the users it was given, and this changes what later calls are allowed to do. The first user
 * also brings the context state machine into being, and clearing the contexts drops it again, so a
 * manager can be filled anew within one test.
 */
#include <gmock/gmock.h>

#include "framework/context/net/PlayerData.h"
#include "framework/context/states/ContextBaseState.h"
#include "framework/controllers/ControllerManager.h"
#include "tests/framework/context/ContextFixture.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"

namespace ZADidaz::Context {
namespace {

using Const::EContextState;
using testing::ElementsAre;

class ContextManagerTest : public ContextFixture {
protected:
    // Gives the identifiers in list order, unsorted, because the tests also check where a reused
    // number lands.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& context : m_Manager->Contextes()) {
            ids.push_back(context->Id());
        }
        return ids;
    }

    // An opaque grey whose one value tells the palette entries apart.
    static Engine::Color Shade(float value) { return {value, value, value, 1.0f}; }
};

TEST_F(ContextManagerTest, TheFirstDefaultUserIsALocalHumanServer) {
    m_Manager->AddDefaultUserContext();
    ASSERT_EQ(m_Manager->Contextes().size(), 1u);
    const auto user = m_Manager->Contextes().front();
    EXPECT_EQ(user->Id(), 0);
    EXPECT_EQ(user->PlayerDatas()->Name(), "Local 0");
    EXPECT_EQ(user->PlayerDatas()->GUID(), "0");
    EXPECT_EQ(user->Player(), 0);
    EXPECT_EQ(user->PlayerType(), EPlayerType::Human);
    EXPECT_TRUE(user->HasEntered());
    EXPECT_EQ(user->ToString(), "Id(0), Server(True), Local(True)");
    EXPECT_EQ(m_Manager->LocalUser(), user);
    EXPECT_EQ(m_Manager->ServerUser(), user);
    EXPECT_TRUE(m_Manager->Server());
    EXPECT_TRUE(m_Manager->SingleDevice());
    EXPECT_TRUE(m_Manager->Solo());
    EXPECT_EQ(m_Manager->GetTopStateReference(), EContextState::WaitForSync);
    EXPECT_TRUE(Logged("CreatePlayerCB - isLocalPlayer: True - isServer: True - users: 1"));

    // Only a completed default call lets another one add users.
    m_Manager->AddDefaultUserContext(EPlayerType::LocalAI);
    // The second call adds one LocalAI user, and two users are enough to end solo play even though
    // both are on this device.
    EXPECT_EQ(m_Manager->Contextes().size(), 2u);
    EXPECT_FALSE(m_Manager->Solo());
}

TEST_F(ContextManagerTest, DefaultUsersAreLocalOnlyInLocalMultiplayer) {
    m_Manager->AddDefaultUserContext(EPlayerType::Human, EPlayerType::Human);
    const auto fsm = m_Manager->ContextFsm();
    ASSERT_EQ(m_Manager->Contextes().size(), 2u);
    const auto second = m_Manager->Contextes()[1];
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(second->Player(), 1);
    EXPECT_TRUE(second->IsLocalPlayer());
    EXPECT_FALSE(second->IsServer());
    EXPECT_EQ(m_Manager->LocalHumanPlayerCount(), 2);
    // Each state must point back to the very machine that the manager owns, since states reach
    // their siblings through it.
    EXPECT_EQ(fsm->States().front().second->Fsm(), fsm.get());

    m_Manager->ClearContextes();
    EXPECT_FALSE(m_Manager->ContextFsm());
    // The flag false turns local multiplayer off: three humans are still created, but just the
    // first is local.
    m_Manager->AddDefaultUserContext({EPlayerType::Human, EPlayerType::Human, EPlayerType::Human}, false);
    std::vector<bool> local;
    for (const auto& context : m_Manager->Contextes()) {
        local.push_back(context->IsLocalPlayer());
    }
    EXPECT_THAT(local, ElementsAre(true, false, false));
    // The requested type is confirmed after registration, so a remote default user keeps it.
    EXPECT_EQ(m_Manager->Contextes()[2]->PlayerType(), EPlayerType::Human);

    m_Manager->ClearContextes();
    // A fake user registered beforehand makes the default call below add nobody, so the count
    // stays at 1.
    m_Manager->AddFakeUserContext(EPlayerType::Human);
    m_Manager->AddDefaultUserContext();
    EXPECT_EQ(m_Manager->Contextes().size(), 1u);
}

TEST_F(ContextManagerTest, IdentifiersFillGapsAndAiIdentifiersCountFrom200) {
    m_Manager->AddDefaultUserContext({EPlayerType::Human, EPlayerType::NetworkableAI, EPlayerType::LocalAI,
                                      EPlayerType::NetworkableAI, EPlayerType::Human},
                                     true);
    // Two counters run side by side. Humans and LocalAI share the one from 0, NetworkableAI takes
    // the one from 200: Human 0, NetworkableAI 200, LocalAI 1, NetworkableAI 201, Human 2.
    EXPECT_THAT(Ids(), ElementsAre(0, 200, 1, 201, 2));
    EXPECT_EQ(m_Manager->Contextes()[1]->PlayerType(), EPlayerType::NetworkableAI);
    EXPECT_EQ(m_Manager->Contextes()[2]->Player(), -1);
    // Player numbers count humans and not identifiers, so the user with identifier 2 is player 1,
    // while the LocalAI has -1.
    EXPECT_EQ(m_Manager->Contextes()[4]->Player(), 1);
    EXPECT_EQ(m_Manager->LocalHumanPlayerCount(), 2);

    m_Manager->UnregisterUserContext(m_Manager->GetContext(1));
    m_Manager->AddDefaultUserContext(EPlayerType::Human);
    // The freed identifier 1 is handed out again, but the new context goes to the end of the list,
    // so position and identifier no longer match.
    EXPECT_THAT(Ids(), ElementsAre(0, 200, 201, 2, 1));

    // Clearing fake users restarts the AI count, but never onto a live AI.
    m_Manager->AddFakeUserContext(EPlayerType::NetworkableAI);
    m_Manager->ClearFakeUsers();
    m_Manager->AddDefaultUserContext(EPlayerType::NetworkableAI);
    // Counting again from 200 has to step over the live 200 and 201, so the new AI receives 202.
    EXPECT_THAT(Ids(), ElementsAre(0, 200, 201, 2, 1, 202));
    EXPECT_FALSE(Logged("already registered"));

    m_Manager->UnregisterUserContext(nullptr);
    EXPECT_TRUE(Logged("UnregisterUserContext does not know the given UserContext"));
}

TEST_F(ContextManagerTest, NetworkableAiBecomesNetworkOffTheServer) {
    // The arguments mean local but not server, which makes this manager a client.
    const auto client = m_Manager->CreatePlayerCallback(true, false, std::make_shared<Net::PlayerData>());
    EXPECT_FALSE(m_Manager->Server());
    m_Manager->AddDefaultUserContext(EPlayerType::NetworkableAI);
    // A client adds no default AI of this type, so the callback's user stays alone. A fake one is
    // accepted below, but its type is changed to Network.
    EXPECT_EQ(m_Manager->Contextes().size(), 1u);
    m_Manager->ClearContextes();
    m_Manager->CreatePlayerCallback(true, false, std::make_shared<Net::PlayerData>());
    m_Manager->AddFakeUserContext(EPlayerType::NetworkableAI);
    EXPECT_EQ(m_Manager->Contextes()[1]->PlayerType(), EPlayerType::Network);
}

TEST_F(ContextManagerTest, UsersTakeTheColourOfTheirIdentifierAndGiveItBack) {
    m_Manager->SetAvailableColors(ContextManager::Colors{Shade(0.1f), Shade(0.2f), Shade(0.3f), Shade(0.4f)});
    m_Manager->AddDefaultUserContext({EPlayerType::Human, EPlayerType::Human, EPlayerType::Human}, true);
    EXPECT_EQ(m_Manager->Contextes()[2]->ColorIdx(), 2);
    EXPECT_EQ(m_Manager->Contextes()[2]->Color(), Shade(0.3f));
    // Users 0, 1 and 2 hold the colours with their own numbers, which leaves index 3 free.
    EXPECT_THAT(*m_Manager->ColorsAvailability(), ElementsAre(false, false, false, true));

    // User 1 moves to colour 3, so the next user, who gets identifier 3, finds it taken.
    m_Manager->Contextes()[1]->SetColorIdx(3);
    // The log is emptied here so that the check below sees just the repeated request. Asking for
    // the colour a user already holds must not report a failure.
    ClearLog();
    m_Manager->Contextes()[1]->SetColorIdx(3);
    EXPECT_FALSE(Logged("SetColorAvailability failed"));
    // Moving from colour 1 to colour 3 frees 1 and takes 3, so 0, 2 and 3 are now in use.
    EXPECT_THAT(*m_Manager->ColorsAvailability(), ElementsAre(false, true, false, false));
    m_Manager->AddDefaultUserContext(EPlayerType::Human);
    const auto fourth = m_Manager->Contextes()[3];
    EXPECT_EQ(fourth->Id(), 3);
    // A human gets the colour of its identifier or none at all: colour 1 is free, yet user 3 is
    // left with -1 and black.
    EXPECT_EQ(fourth->ColorIdx(), -1);
    EXPECT_EQ(fourth->Color(), Engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(Logged("ContextManager.AttributeColor - Unable to attribute a color, userId: 3"));

    const auto ai = m_Manager->AddFakeUserContext(EPlayerType::NetworkableAI);
    // An AI's identifier is far beyond the palette, so it takes a free colour instead, here 1.
    // Removing the fake user returns that colour.
    EXPECT_EQ(ai->ColorIdx(), 1);
    m_Manager->ClearFakeUsers();
    EXPECT_THAT(*m_Manager->ColorsAvailability(), ElementsAre(false, true, false, false));

    m_Manager->ClearContextes();
    EXPECT_THAT(*m_Manager->ColorsAvailability(), ElementsAre(true, true, true, true));
    m_Manager->SetAvailableColors(ContextManager::Colors{Engine::Color(3, 4, 0, 0.5f)}, 0.0f, 1.0f);
    // The colour is scaled to length 1 while its alpha is kept: (3, 4, 0) has length 5, which
    // gives (0.6, 0.8, 0).
    EXPECT_EQ(m_Manager->AvailableColors()->front(), Engine::Color(0.6f, 0.8f, 0, 0.5f));
    m_Manager->SetAvailableColors(std::nullopt);
    EXPECT_FALSE(m_Manager->ColorsAvailability());
}

TEST_F(ContextManagerTest, FakeUsersAreReadyByThemselvesAndTheWaitingMessageGoesOut) {
    m_Manager->AddDefaultUserContext();
    m_Manager->AddFakeUserContext(EPlayerType::Human);
    m_Manager->AddFakeUserContext(EPlayerType::Human);
    const auto message = MakeQBObject<Samples::CheerMessage>("go", 1);
    m_Manager->WaitForOtherUsers(message);
    // A wait that is still open is not replaced. The second message is refused with a log entry
    // and the first one stays pending.
    m_Manager->WaitForOtherUsers(MakeQBObject<Samples::CheerMessage>("again", 1));
    EXPECT_TRUE(Logged("WaitForOtherUsers's been asked but previous waiting was not over"));
    EXPECT_TRUE(m_Manager->IsWaitingForOthers());

    m_Manager->Update();
    EXPECT_TRUE(m_Manager->WaitingForUsers());
    // Fake users do not become ready before the real ones, so after one update the wait is still
    // open.
    EXPECT_FALSE(m_Manager->Contextes()[1]->Ready());
    // An unknown identifier is reported and answered with false, and it does not disturb the wait.
    EXPECT_FALSE(m_Manager->AUserIsReady(7));
    EXPECT_TRUE(Logged("UserContext(7) is invalid"));
    // User 0 is the one real user, so this call completes the wait and the fake users need no call
    // of their own. The pending message is then sent, which gives it a direction and the first
    // sequence number, 0.
    EXPECT_TRUE(m_Manager->AUserIsReady(0));
    EXPECT_TRUE(Logged("AUserIsReady - Local 0 Id:0"));
    EXPECT_FALSE(m_Manager->WaitingForUsers());
    // The ready flag reads false once the wait is over, so the next wait starts from nothing.
    EXPECT_FALSE(m_Manager->Contextes()[2]->Ready());
    EXPECT_EQ(message->NetDirection(), Const::ENetDirection::ServerToClient);
    EXPECT_EQ(message->SequenceId(), 0);

    m_Manager->StopWaitingForOtherUsers();
    EXPECT_TRUE(Logged("StopWaitingForOtherUsers's been asked but we were not waiting for others"));
}

TEST_F(ContextManagerTest, ReadinessIsTheServersAlone) {
    m_Manager->CreatePlayerCallback(true, false, std::make_shared<Net::PlayerData>());
    m_Manager->WaitForOtherUsers(MakeQBObject<Samples::CheerMessage>("go", 1));
    EXPECT_FALSE(m_Manager->WaitingForUsers());
    EXPECT_FALSE(m_Manager->AllUsersAreReady());
    // On a client the server check comes before the user lookup: -1 is an unknown identifier, yet
    // no "is invalid" entry appears.
    EXPECT_FALSE(m_Manager->AUserIsReady(-1));
    EXPECT_FALSE(Logged("is invalid"));
    EXPECT_FALSE(Logged("AUserIsReady"));
}

TEST_F(ContextManagerTest, LocalPlayersAskForTheirControllerBelowSixteen) {
    const auto controllers = ControllerManager::Instance();
    controllers->SetController(14, EController::ArcadeStick);
    controllers->SetController(15, EController::GamePad);
    // Seventeen local players receive the identifiers 0 to 16. Numbers 14 and 15 find the
    // controllers set above, while 16 lies past the last slot and falls back to the keyboard.
    for (int i = 0; i < 17; ++i) {
        m_Manager->CreatePlayerCallback(true, i == 0, std::make_shared<Net::PlayerData>());
    }
    EXPECT_EQ(m_Manager->Contextes()[14]->Controller(), EController::ArcadeStick);
    EXPECT_EQ(m_Manager->Contextes()[15]->Controller(), EController::GamePad);
    EXPECT_EQ(m_Manager->Contextes()[16]->Controller(), EController::Keyboard);
}

TEST_F(ContextManagerTest, AUserContextKeepsItsTitlesValues) {
    UserContext user;
    // Reading returns the last decimal digit with its sign: 23 gives 3, -13 gives -3, and 9 is
    // unchanged.
    for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{23, 3}, {-13, -3}, {9, 9}}) {
        user.SetDeviceSyncIdx(stored);
        EXPECT_EQ(user.DeviceSyncIdx(), read);
    }
    auto data = std::make_shared<Net::PlayerData>();
    data->SetName("Alexandrine Delacroix");
    data->SetId(4);
    user.SetPlayerDatas(data);
    // The context has no identifier of its own to set here; it takes the 4 from its player data.
    EXPECT_EQ(user.Id(), 4);
    // The limit 8 counts the letters kept, four from each end. The two dots come on top, so the
    // result has ten characters.
    EXPECT_EQ(user.ShortUserName(8), "Alex..roix");
}

TEST_F(ContextManagerTest, TheLocalUserLeavingClearsEveryoneAndAnyOtherLeavesAlone) {
    m_Manager->AddDefaultUserContext({EPlayerType::Human, EPlayerType::Human}, false);
    auto game = MakeQBObject<AdvancedFSM::FSM>("Game");
    auto stage = MakeQBObject<AdvancedFSM::FSMState>("Stage");
    game->RegisterState(stage);
    game->SetState("Stage");
    game->Update();
    const auto remote = m_Manager->Contextes()[1];
    m_Manager->LinkFsmToUserContext(game, remote);
    // A state machine belongs to one user through this call. The second link is refused with a log
    // entry, and the machine stays with the remote user.
    m_Manager->LinkFsmToUserContext(game, m_Manager->LocalUser());
    EXPECT_TRUE(Logged("LinkFsmToData - A gameboard is already registered on this fsm: Game"));
    EXPECT_EQ(m_Manager->GetContext(game.get()), remote);

    // Leaving ends the user's game and deactivates its current state, then cuts the links in both
    // directions: the context loses its manager, and the manager no longer finds a context for the
    // game.
    remote->OnLeave();
    EXPECT_TRUE(game->IsOver());
    EXPECT_FALSE(stage->Active());
    EXPECT_THAT(Ids(), ElementsAre(0));
    EXPECT_FALSE(remote->ContextManager());
    EXPECT_FALSE(m_Manager->GetContext(game.get()));
    EXPECT_TRUE(Logged("No context is registered with fsm: Game"));

    m_Manager->LinkFsmToUserContextes(game);
    game->SetState("Stage");
    // With the local user gone nothing can go on, so the list, the server role and the context
    // state machine are all reset. The default call below then works as on a fresh manager.
    m_Manager->LocalUser()->OnLeave();
    EXPECT_TRUE(game->IsOver());
    EXPECT_TRUE(m_Manager->Contextes().empty());
    EXPECT_FALSE(m_Manager->Server());
    EXPECT_FALSE(m_Manager->ContextFsm());
    m_Manager->AddDefaultUserContext();
    EXPECT_EQ(m_Manager->Contextes().size(), 1u);
}

}  // namespace
}  // namespace ZADidaz::Context
