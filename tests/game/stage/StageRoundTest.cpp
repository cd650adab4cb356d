#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/time/Time.h"
#include "engine/scene/FrameLoop.h"
#include "game/popups/ServerDisconnectionPopup.h"
#include "game/progressscreens/PlayerProgress.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/stack/GameManager.h"
#include "game/stage/client/IStageClientHost.h"
#include "game/stage/client/Multiplayer.h"
#include "game/stage/host/StageClientHost.h"
#include "game/stage/matchmaking/StageMatchmaking.h"
#include "online/backend/BackendSession.h"
#include "online/backend/PlayfabWrapper.h"
#include "online/facade/PlayfabInstance.h"
#include "online/identity/PlayfabIdentityRetriever.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

using MultiplayerShared::StageStateEnum;
using Wrapper = PlayfabOnline::PlayfabWrapper;

class StageGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StageGameManager>&) {}
    Engine::Routine GoToAsync(std::string) override { co_return; }
    void GoTo(const std::string& sceneName, bool) override { visited.push_back(sceneName); }

    std::vector<std::string> visited;
};

const Engine::Registered<StageGameManager> c_StageGameManagerType("Testing.StageGameManager");

class OwnLookHost : public IStageClientHost {
public:
    std::shared_ptr<AvatarSavedData> OwnLook() override { return std::make_shared<AvatarSavedData>(); }
    std::shared_ptr<ZR2024::AvatarSavedData> OwnLook2024() override { return nullptr; }
    std::optional<std::vector<std::uint8_t>> OwnPreview2024() override { return std::nullopt; }
    void RefreshLeaderboards() override { ++refreshes; }

    int refreshes = 0;
};

/// A phone signed in to the stand-in backend, with a stage client of two channels.
class StageRoundTest : public Testing::EngineFixture {
protected:
    StageRoundTest() {
        Backend::BackendSession::SetTitleId("ZR25A");
        AddContent("Bots/Bot7.yaml", "type: Quorvel.BotAvatar\nID: 7\nAvatarSavedData:\n  genre: 1\n");
        AddContent("Bots/Bot12.yaml", "type: Quorvel.BotAvatar\nID: 12\n");
        AddContent("Bots/Database.yaml",
                   "type: Quorvel.BotAvatarsDatabase\nreferences:\n"
                   "  - {ID: 7, asset: Bots/Bot7}\n  - {ID: 12, asset: Bots/Bot12}\n");
        manager = Build("name: QvGameManager\nTesting.StageGameManager: {BotAvatarsDatabase: Bots/Database}\n")
                      ->GetComponent<StageGameManager>();
        GameManager::SetInstance(manager.Get());
        BotAvatarsDatabase::GetInstance()->InitQv();
        popup = Engine::GameObject::Create("ServerDisconnection")->AddComponent<ServerDisconnectionPopup>();
        IStageClientHost::SetInstance(host);
        facade = Engine::GameObject::Create("PlayfabInstance")->AddComponent<PlayfabInstance>();

        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Multiplayer");
        client = object->AddComponent<Multiplayer>();
        for (const auto method : {Engine::DeliveryMethod::ReliableOrdered, Engine::DeliveryMethod::Unreliable}) {
            auto config = Engine::DataAsset::CreateInstance<LiteNetNetworking::LiteNetClientConfig>();
            config->OutgoingDeliveryMethod = method;
            client->liteNetConfigs.push_back(config);
            client->liteNetClients.push_back(
                Engine::GameObject::Create("Channel")->AddComponent<LiteNetNetworking::LiteNetClient>());
        }
        client->ErrorDisconnected = Term("Stage/ErrorDisconnected");
        client->ErrorUnknown = Term("Stage/ErrorUnknown");
        Multiplayer::OnDisconnectedMultiplayer(Engine::Edition::ZR2025).Subscribe(&listening, [this] {
            ++disconnections;
        });
    }

    static void Pump() { Engine::FrameLoop::Step(0.0); }
    static bool RunUntil(const std::function<bool()>& condition) { return Testing::Eventually(condition, &Pump); }

    void SignIn() {
        standIns.Command("backend link a1b2c3d4e5f60718 TestPhone");
        Backend::GetPlayerCombinedInfoRequestParams statistics;
        statistics.GetPlayerStatistics = true;
        facade->SetPostLoginCallback({});
        facade->LoginWithMobileDeviceID(
            false, statistics, "a1b2c3d4e5f60718", [](const LoginResultPtr&) {}, [](const Backend::PlayFabError&) {});
        ASSERT_TRUE(RunUntil([this] { return facade->CurrentLoginResult() != nullptr; }));
        const LoginResultPtr login = facade->CurrentLoginResult();
        ticket = login->SessionTicket;
        client->PlayfabId = login->PlayFabId;
    }

    void Connect(const std::string& key) {
        // The server asks each channel for the identity as it joins, and the first channel answers: when the other
        // joins first, that answer fails, and the first channel sends the identity once it is up.
        AllowErrors("Send PlayerIdentity Failed");
        const std::string ports = standIns.Command("stage ports");
        const int reliable = std::stoi(ports.substr(0, ports.find(' ')));
        const int unreliable = std::stoi(ports.substr(ports.find(' ') + 1));
        // Names in the other order: each channel must find its own by its delivery method.
        const std::vector<std::string> names = {"litenetunreliable", "LiteNetReliable"};
        client->ConnectToServer(key, "127.0.0.1", {unreliable, reliable}, &names);
    }

    /// Connected, listed under the player's id, and in a song.
    void JoinRound() {
        SignIn();
        Connect(ticket);
        ASSERT_TRUE(RunUntil([this] { return client->PlayerDataValid(); }));
        standIns.Command("stage state Ingame 60");
        ASSERT_TRUE(RunUntil([this] { return client->Authenticated(); }));
    }

    Testing::StandIns standIns;
    std::shared_ptr<OwnLookHost> host = std::make_shared<OwnLookHost>();
    Engine::Ref<PlayfabInstance> facade;
    Engine::Ref<StageGameManager> manager;
    Engine::Ref<ServerDisconnectionPopup> popup;
    Engine::Ref<Multiplayer> client;
    std::string ticket;
    Engine::Owner listening;
    int disconnections = 0;
};

TEST_F(StageRoundTest, PlaysAWholeRoundWithTheBots) {
    std::vector<Engine::DateTime> serverTimes;
    Multiplayer::OnReceiveServerTime(Engine::Edition::ZR2025)
        .Subscribe(&listening, [&serverTimes](const Engine::DateTime& time) { serverTimes.push_back(time); });
    std::vector<std::string> nextSongs;
    Multiplayer::OnNextSongIdReceived(Engine::Edition::ZR2025)
        .Subscribe(&listening, [&nextSongs](const std::string& id) { nextSongs.push_back(id); });
    JoinRound();

    // A channel's connection asks for the time on the first channel, once that one is up: the first channel's own
    // connection always does, the other's only when it comes second. The identity carries the empty name and the
    // phone's platform.
    ASSERT_TRUE(RunUntil([&serverTimes] { return !serverTimes.empty(); }));
    EXPECT_LT(std::abs((client->ServerTime() - Engine::DateTime::UtcNow()).TotalSeconds()), 60.0);
    const auto identity = standIns.WaitFor("stage.identity", 1, &Pump);
    EXPECT_EQ(identity[0].at("name"), "");
    EXPECT_EQ(identity[0].at("platform"), "11");
    EXPECT_EQ(identity[0].at("player"), client->PlayfabId);
    ASSERT_EQ(client->PlayersGameData()->PlayerData.size(), 3u);
    EXPECT_EQ(client->MyRank(), 1);
    EXPECT_THAT(nextSongs, testing::ElementsAre("song_paper_moons"));

    client->SendScore(3000);
    EXPECT_EQ(standIns.WaitFor("stage.score", 1, &Pump)[0].at("score"), "3000");

    standIns.Command("stage state Podium 10");
    ASSERT_TRUE(RunUntil([this] { return client->GetStageState()->State == StageStateEnum::Podium; }));
    EXPECT_EQ(client->MyRank(), 3) << "the bots sang better";
    ASSERT_TRUE(RunUntil([this] { return client->GetAvatarsData() && client->GetAvatarsData()->avatars.size() == 3; }));
    // In the order of the answers, which a repeat of the state (the answer to a late identity) may change.
    std::map<std::string, std::shared_ptr<AvatarSavedData>> looks;
    for (const AvatarData& avatar : client->GetAvatarsData()->avatars) {
        looks[avatar.playerId] = avatar.avatarData;
    }
    EXPECT_THAT(looks,
                testing::UnorderedElementsAre(testing::Key("12"), testing::Key("7"), testing::Key(client->PlayfabId)));
    ASSERT_TRUE(looks["7"]);
    EXPECT_EQ(looks["7"]->genre, 1);
    EXPECT_THAT(nextSongs, testing::SizeIs(1)) << "the same next song is announced once";

    standIns.Command("stage elo 1000 1032");
    ASSERT_TRUE(RunUntil([this] { return host->refreshes == 1; }));
    EXPECT_TRUE(Logged("received Elo Change 1000 -> 1032"));
    const auto& statistics = *facade->CurrentLoginResult()->InfoResultPayload->PlayerStatistics;
    // The local stage of the running catalogue.
    const auto elo = std::find_if(statistics.begin(), statistics.end(),
                                  [](const auto& statistic) { return statistic.StatisticName == "mmr_Base"; });
    ASSERT_NE(elo, statistics.end());
    EXPECT_EQ(elo->Value, 1032);

    client->DisconnectFromServer();
    EXPECT_FALSE(client->Connected());
    EXPECT_EQ(disconnections, 0);
    EXPECT_FALSE(Logged(ticket)) << "the ticket is a secret";
}

TEST_F(StageRoundTest, APhoneThatJoinsAnEmptyStageFindsItsLobbyAndNoOldScores) {
    JoinRound();
    client->SendScore(3000);
    standIns.WaitFor("stage.score", 1, &Pump);
    standIns.Command("stage state Podium 10");
    ASSERT_TRUE(RunUntil([this] { return client->GetStageState()->State == StageStateEnum::Podium; }));
    client->DisconnectFromServer();
    standIns.WaitFor("stage.left", 2, &Pump);

    std::vector<StageStateEnum> states;
    Multiplayer::OnReceiveGameState(Engine::Edition::ZR2025)
        .Subscribe(&listening, [&states](const std::shared_ptr<MultiplayerShared::StageState>& state) {
            states.push_back(state->State);
        });
    Connect(ticket);
    ASSERT_TRUE(RunUntil([this, &states] { return client->PlayerDataValid() && !states.empty(); }));
    EXPECT_EQ(states.front(), StageStateEnum::None);
    const double planned = (client->GetStageState()->nextStateStartTime - Engine::DateTime::UtcNow()).TotalSeconds();
    EXPECT_GT(planned, 3000.0) << "the lobby is planned to last an hour";
    ASSERT_EQ(client->PlayersGameData()->PlayerData.size(), 3u);
    for (const auto& player : client->PlayersGameData()->PlayerData) {
        EXPECT_EQ(player->GameData ? player->GameData->score : 0, 0) << player->Id;
    }
    client->DisconnectFromServer();
}

TEST_F(StageRoundTest, ThePodiumsBotsStayInTheIdentityCacheUntilTheProgressScreenStops) {
    JoinRound();
    standIns.Command("stage state Podium 10");
    // The podium is published whole: the own look answers at once, the bots only once loaded.
    ASSERT_TRUE(RunUntil([this] { return client->GetStageState()->State == StageStateEnum::Podium; }));
    ASSERT_TRUE(RunUntil([this] { return client->GetAvatarsData() != nullptr; }));
    EXPECT_EQ(client->GetAvatarsData()->avatars.size(), 3u);
    const auto fromCache = [] {
        std::optional<bool> cached;
        PlayfabIdentityRetriever::GetBotAvatarIdentity("7",
                                                       [&cached](const AvatarIdentity& identity, bool fromRequest) {
                                                           cached = !fromRequest && identity.Avatar != nullptr;
                                                       });
        EXPECT_TRUE(RunUntil([&cached] { return cached.has_value(); }));
        return cached.value_or(false);
    };
    EXPECT_TRUE(fromCache());

    const Engine::Ref<PlayerProgress> progress =
        Build("name: Progress\nQuorvel.PlayerProgress: {}")->GetComponent<PlayerProgress>();
    progress->StopScene();
    EXPECT_FALSE(fromCache()) << "the stop forgets the identities";
}

TEST_F(StageRoundTest, ThePodiumIsPublishedOnlyOnceEveryLookHasAnswered) {
    JoinRound();
    bool podium = false;
    Multiplayer::OnReceiveGameState(Engine::Edition::ZR2025)
        .Subscribe(&listening, [this, &podium](const std::shared_ptr<MultiplayerShared::StageState>& state) {
            // A repeat of the state, which the answer to a late identity brings, finds the bots in the cache.
            if (state->State == StageStateEnum::Podium && !podium) {
                podium = true;
                EXPECT_EQ(client->GetAvatarsData(), nullptr) << "the bots' looks have not answered yet";
            }
        });
    standIns.Command("stage state Podium 10");

    // Looked at after every frame: the own look answers at once, the bots' a frame or more later.
    std::optional<std::size_t> published;
    ASSERT_TRUE(RunUntil([this, &podium, &published] {
        if (podium && client->GetAvatarsData()) {
            published = client->GetAvatarsData()->avatars.size();
        }
        return published.has_value();
    }));
    EXPECT_EQ(published, 3u);
    for (const AvatarData& avatar : client->GetAvatarsData()->avatars) {
        EXPECT_TRUE(avatar.avatarData) << avatar.playerId;
    }
}

TEST_F(StageRoundTest, TheClientInstallsTheAppsHostForItsEditionWhereNoOtherIsRegistered) {
    EXPECT_EQ(IStageClientHost::Instance(), host) << "the test's host stays";
    host.reset();
    ASSERT_EQ(IStageClientHost::Instance(), nullptr);
    Engine::GameObject::Create("Another")->AddComponent<Multiplayer>();
    const auto installed = std::dynamic_pointer_cast<StageClientHost>(IStageClientHost::Instance());
    ASSERT_TRUE(installed);
    // A client of the other edition brings its own.
    {
        const Engine::EditionScope other(Engine::Edition::ZR2024);
        Engine::GameObject::Create("Other")->AddComponent<Multiplayer>();
    }
    EXPECT_NE(IStageClientHost::Instance(), installed);
    Engine::GameObject::Create("Again")->AddComponent<Multiplayer>();
    ASSERT_EQ(IStageClientHost::Instance(), installed) << "each edition keeps one host";
    EXPECT_EQ(installed->OwnLook2024(), nullptr) << "no profile manager";

    // The 2024 look is the main profile's selected one.
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    ZR2024::CurrentSave().saveSharedWritable.mainProfileData.name = "Singer";
    Build("name: Profiles\nZR2024.ProfileManager: {}")->GetComponent<ZR2024::ProfileManager>()->InitQv();
    ZR2024::ProfileManager::Instance()->LoadProfiles();
    const auto& main = ZR2024::ProfileManager::Instance()->MainProfile();
    ASSERT_TRUE(main && main->SelectedLook());
    EXPECT_EQ(installed->OwnLook2024(), main->SelectedLook());
}

TEST_F(StageRoundTest, ASilentServerGivesOnePopUpFifteenSecondsAfterThePlannedEnd) {
    // Each state restarts the watch where it arrives, and repeats of a state may still be on their way: the stall is
    // due 15 s after the planned end of the last state received, counted on the stepped clock from its arrival.
    double due = 0.0;
    Multiplayer::OnReceiveGameState(Engine::Edition::ZR2025)
        .Subscribe(&listening, [&due](const std::shared_ptr<MultiplayerShared::StageState>& state) {
            const double planned = (state->nextStateStartTime - Engine::DateTime::UtcNow()).TotalSeconds();
            due = Engine::Time::NowPrecise() + std::max(planned, 0.0) + 15.0;
        });
    JoinRound();
    standIns.Command("stage state Ingame 5");
    ASSERT_TRUE(RunUntil([this] {
        const double planned =
            (client->GetStageState()->nextStateStartTime - Engine::DateTime::UtcNow()).TotalSeconds();
        return planned < 10.0;
    }));
    standIns.Command("stage silent");
    ExpectError("Stuck on the stage Ingame");

    ASSERT_TRUE(WaitUntil([&due] { return Engine::Time::NowPrecise() >= due - 1.0; }, 30.0));
    EXPECT_EQ(disconnections, 0);
    EXPECT_FALSE(popup->Opened());
    ASSERT_TRUE(WaitUntil([&due] { return Engine::Time::NowPrecise() >= due + 1.0; }, 30.0));
    EXPECT_EQ(disconnections, 1);
    EXPECT_TRUE(popup->Opened());
    EXPECT_FALSE(client->Connected());
    EXPECT_TRUE(client->HandlingDisconnect());

    // The channels' own reports of the same loss change nothing.
    Engine::DisconnectInfo info;
    client->HandleDisconnect(info);
    AllowErrors("OnError");
    client->LiteNetClient_OnError(std::nullopt, 10035);
    EXPECT_EQ(disconnections, 1);

    popup->OnPopUpClosed.Raise(true);
    EXPECT_THAT(manager->visited, testing::ElementsAre("MainMenu"));
    EXPECT_FALSE(client->HandlingDisconnect());
}

TEST_F(StageRoundTest, TheServerReasonChoosesTheText) {
    JoinRound();
    standIns.Command("stage close 3");
    ASSERT_TRUE(RunUntil([this] { return disconnections == 1; }));
    EXPECT_TRUE(Logged("server reason InvalidSessionTicket"));
    EXPECT_TRUE(popup->Opened());
}

TEST_F(StageRoundTest, AnUnknownTicketIsRefused) {
    SignIn();
    Connect("not-a-ticket");
    ASSERT_TRUE(RunUntil([this] { return disconnections == 1; }));
    EXPECT_FALSE(client->Connected());
    // The first refusal ends the attempt, so the other port may never be asked.
    EXPECT_FALSE(standIns.WaitFor("stage.refused", 1, &Pump).empty());
}

TEST_F(StageRoundTest, CutOrHostilePacketsChangeNothing) {
    JoinRound();
    const std::size_t players = client->PlayersGameData()->PlayerData.size();
    // The server repeats its state to every identity, so the state is compared by value.
    const MultiplayerShared::StageState state = *client->GetStageState();
    AllowErrors();
    const std::vector<std::string> packets = {
        "02",                                                              // a players list without its kind
        "0202ffffff7f",                                                    // a count far beyond the bytes
        "0202feffffff",                                                    // a negative count
        "020201000000020100000041",                                        // a player whose id is cut short
        "020202000000000100000041010000",                                  // two players, the first cut in its identity
        "04010000",                                                        // a state cut in its first date
        "040100000000000000000000000000000000000000000000000000ffffff7f",  // a song id longer than the rest
        "0301020304",                                                      // a time shorter than eight bytes
        "0a0100",                                                          // an Elo change cut short
        "63",                                                              // an unknown type
        "05e8030000",                                                      // a score, which only the phone sends
    };
    for (const std::string& packet : packets) {
        standIns.Command("stage send " + packet);
    }
    standIns.Command("stage send 0a");
    ASSERT_TRUE(RunUntil([this] { return Logged("OnReceiveEloUpdated_handler Exception"); }));
    EXPECT_EQ(client->PlayersGameData()->PlayerData.size(), players);
    EXPECT_EQ(client->GetStageState()->State, state.State);
    EXPECT_EQ(client->GetStageState()->nextStateStartTime, state.nextStateStartTime);
    EXPECT_EQ(client->GetStageState()->currentSongId, state.currentSongId);
    EXPECT_TRUE(client->Authenticated());
    EXPECT_EQ(disconnections, 0);
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST_F(StageRoundTest, MatchmakingLeadsToTheStage) {
    // The matchmaking answer names the reliable port only.
    client->liteNetClients.pop_back();
    client->liteNetConfigs.pop_back();
    SignIn();
    StageMatchmaking matchmaking(Engine::Edition::ZR2025);
    matchmaking.SetConnector(
        [this](const std::string& key, const std::string& address, const std::vector<int>& ports,
               const std::vector<std::string>& names) { client->ConnectToServer(key, address, ports, &names); });
    facade->SetMulti(&matchmaking);
    std::vector<Backend::PlayFabError> failures;
    facade->StartMatchmaking(
        "Base", [&failures](const Backend::PlayFabError& error) { failures.push_back(error); }, [] {});
    ASSERT_TRUE(RunUntil([this, &failures] { return client->PlayerDataValid() || !failures.empty(); }));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(standIns.WaitFor("stage.identity", 1, &Pump)[0].at("player"), client->PlayfabId);
    client->DisconnectFromServer();
    facade->SetMulti(nullptr);
}

}  // namespace
}  // namespace Quorvel
