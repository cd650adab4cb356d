/*
 * Drives the multiplayer client without a server by handing packets, errors and disconnections
 * straight to its callbacks. The first byte of a packet selects its meaning: 2 brings a list of
 * players, 3 the server's time. The roster tests send lists and check order, membership and
 * lookups, and the later groups cover the clock, the disconnection pop-up and socket errors. The
 * disconnection tests also check that one client raises its disconnection once, however often it
 * is reported.
 */
#include <gmock/gmock.h>

#include "app/globals/GameGlobals.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"
#include "game/popups/zr2024/ServerDisconnectionPopup.h"
#include "game/stage/client/Multiplayer.h"
#include "game/stage/records/NetDataWriter.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using MultiplayerShared::PlayerData;
using MultiplayerShared::PlayersData;
using MultiplayerShared::UpdatePlayersListKind;

/// The roster as a client receives it, without a server: each list is handed to the receive callback.
class PlayersListTest : public Testing::EngineFixture {
protected:
    PlayersListTest() { client = Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>(); }

    // Fills in both identity and game data, so the same helper serves each kind of list; Receive
    // then clones the player for the kind it sends.
    static std::shared_ptr<PlayerData> Player(const std::string& id, int platform, bool bot, int score) {
        auto player = std::make_shared<PlayerData>();
        player->Kind = UpdatePlayersListKind::Both;
        player->Id = id;
        player->Connected = true;
        player->Identity->displayName = "P" + id;
        player->Identity->platform = static_cast<std::uint8_t>(platform);
        player->Identity->bot = bot;
        player->GameData->score = score;
        return player;
    }

    // Writes the list as bytes and lets the client read them back, so encoding and decoding are
    // tested along with the roster.
    void Receive(UpdatePlayersListKind kind, const std::vector<std::shared_ptr<PlayerData>>& players) {
        PlayersData list;
        list.Kind = kind;
        for (const auto& player : players) {
            list.PlayerData.push_back(player->Clone(kind));
        }
        MultiplayerShared::NetDataWriter writer;
        writer.PutByte(2);
        list.Serialize(writer);
        Engine::DataReader reader(writer.Data());
        client->LiteNetClient_OnReceive(nullptr, reader);
    }

    // Gives the IDs in roster order, so the ElementsAre checks cover the order as well as who is
    // present.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& player : client->PlayersGameData()->PlayerData) {
            ids.push_back(player->Id);
        }
        return ids;
    }

    Engine::Ref<Multiplayer> client;
};

TEST_F(PlayersListTest, ARosterReplacesThePlayersAndGameDataOnlyUpdatesKnownOnes) {
    Receive(UpdatePlayersListKind::Both, {Player("Ana", 11, false, 10), Player("7", 0, true, 30)});
    EXPECT_THAT(Ids(), testing::ElementsAre("7", "Ana")) << "sorted by score";

    // Letter case does not make another player; the map keeps the first key.
    Receive(UpdatePlayersListKind::Identity, {Player("ANA", 11, false, 0), Player("12", 0, true, 0)});
    // An identity list replaces the roster: "7" is gone, "12" is new, and the player shows the ID
    // as last sent.
    EXPECT_THAT(Ids(), testing::ElementsAre("ANA", "12"));
    EXPECT_TRUE(client->PlayersGameData()->DataById().contains("Ana"));

    QBGame::GameGlobals::Get().CrossPlay = false;
    // Ben has the same platform as Ana, who stays, so he is left out because of the list's kind
    // and not because cross-play is off.
    Receive(UpdatePlayersListKind::GameData, {Player("Ana", 11, false, 50), Player("Ben", 11, false, 90)});
    EXPECT_THAT(Ids(), testing::ElementsAre("Ana", "12")) << "game data adds nobody";
    EXPECT_EQ(client->GetPlayer("Ana")->GameData->score, 50);
    // Ranks count from 1: Ana leads with 50, so the bot is second. An unknown player gets -1.
    EXPECT_EQ(client->GetRank("12"), 2);
    EXPECT_EQ(client->GetRank("nobody"), -1);
}

TEST_F(PlayersListTest, WithoutCrossPlayOnlyThePhonesGroupAndTheBotsStay) {
    QBGame::GameGlobals::Get().CrossPlay = false;
    // Platforms 36 and 25 are dropped and 11 stays. The last player also has 25 but is a bot, and
    // bots are kept whatever their platform.
    Receive(UpdatePlayersListKind::Both, {Player("Ana", 11, false, 3), Player("Box", 36, false, 2),
                                          Player("Sta", 25, false, 1), Player("7", 25, true, 0)});
    EXPECT_THAT(Ids(), testing::ElementsAre("Ana", "7"));
    EXPECT_FALSE(client->PlayersGameData()->DataById().contains("Box"));
}

TEST_F(PlayersListTest, FriendsComeInScoreOrderInOneList) {
    Receive(UpdatePlayersListKind::Both,
            {Player("Ana", 11, false, 1), Player("Ben", 11, false, 5), Player("Cy", 11, false, 3)});
    // Added as Ana, then Ben, yet Ben comes first below with 5 points against 1. Cy plays too but
    // is no friend, so he is not listed.
    for (const char* id : {"Ana", "Ben"}) {
        MultiplayerShared::PlayerData player;
        player.Id = id;
        client->FriendsList.AddFriend(player);
    }
    const auto& first = client->GetFriendsInGame();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Id, "Ben");
    // Compares addresses: both calls return a reference to one list, so a caller that keeps it
    // does not hold a copy of its own.
    EXPECT_EQ(&client->GetFriendsInGame(), &first);
}

TEST_F(PlayersListTest, AListWithOneIdTwiceIsRefusedWhole) {
    Receive(UpdatePlayersListKind::Both, {Player("Ana", 11, false, 1)});
    AllowErrors();
    // The repeated ID spoils the whole list: not even the first Ben gets in, and the roster from
    // before stays as it was.
    EXPECT_THROW(Receive(UpdatePlayersListKind::Both, {Player("Ben", 11, false, 1), Player("Ben", 11, false, 2)}),
                 std::runtime_error);
    EXPECT_THAT(Ids(), testing::ElementsAre("Ana"));
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

class StageClockTest : public Testing::EngineFixture {};

TEST_F(StageClockTest, TheServerClockTakesHalfTheRoundTrip) {
    const auto client = Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>();
    std::vector<Engine::DateTime> received;
    const Engine::Owner listening;
    Multiplayer::OnReceiveServerTime(Engine::Edition::ZR2025)
        .Subscribe(&listening, [&received](const Engine::DateTime& time) { received.push_back(time); });
    const Engine::DateTime sent = Engine::DateTime(2026, 12, 28, 21, 0, 0, Engine::DateTimeKind::Utc);
    // Builds the packet by hand: the type byte 3, then the date as a 64-bit number.
    const auto receive = [&client](const Engine::DateTime& time) {
        Engine::DataWriter writer;
        writer.WriteByte(3);
        writer.WriteInt64(time.ToBinary());
        Engine::DataReader reader(writer.CopyBytes());
        client->LiteNetClient_OnReceive(nullptr, reader);
    };
    // The first answer restarts the stopwatch as a request would.
    receive(sent);
    // Stands for the round trip: the stopwatch runs from the first answer to the second, about 300
    // ms.
    Wait(0.3);
    receive(sent);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], sent) << "the event has the time as received";
    // Half of the 300 ms is taken as the way back, so the clock is 150 ms ahead of the time sent.
    // The event above carries the time without that correction.
    EXPECT_NEAR((client->ServerTime() - sent).TotalMilliseconds(), 150.0, 1.0);

    // Shorter than a date: the clock stays.
    Engine::DataReader cut(std::vector<std::uint8_t>{3, 1, 2, 3});
    // Only three bytes follow the type byte and the date needs eight. Reading fails before the
    // event is raised, so the count stays at two.
    EXPECT_THROW(client->LiteNetClient_OnReceive(nullptr, cut), std::runtime_error);
    EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

class StageDisconnection2024Test : public Testing::EngineFixture {};

TEST_F(StageDisconnection2024Test, OpensItsOneTextOnlyWhenNobodyListens) {
    // Objects created below belong to the 2024 edition, whose disconnection event is separate from
    // the 2025 one.
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto popup =
        Engine::GameObject::Create("ServerDisconnection")->AddComponent<ZR2024::ServerDisconnectionPopup>();
    const auto client = Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>();
    client->errorServer = Term("Stage/ErrorServer");

    Engine::DisconnectInfo closed;
    closed.Reason = Engine::DisconnectCause::RemoteConnectionClose;
    // The byte sent along with the disconnection; the client turns 3 into the reason named in the
    // log below.
    closed.AdditionalData.SetSource({3});
    client->HandleDisconnect(closed);
    // A second report while the first is still being handled; it must not log another
    // disconnection.
    client->DisconnectWithError();
    EXPECT_TRUE(popup->Opened());
    EXPECT_TRUE(Logged("server reason InvalidSessionTicket"));
    EXPECT_EQ(CountLogged("[Multiplayer].DisconnectFromServer"), 1) << "one episode";

    // With a listener, the listener decides what to show.
    popup->Close(true, false);
    Step(2);
    // A fresh pop-up, so an open state cannot be left over from the first part. The client is new
    // as well, because the first has already been through its disconnection.
    const auto other = Engine::GameObject::Create("Other")->AddComponent<ZR2024::ServerDisconnectionPopup>();
    const auto second = Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>();
    int raised = 0;
    const Engine::Owner listening;
    // Subscribed before the disconnection, since having a listener is what keeps the pop-up
    // closed.
    Multiplayer::OnDisconnectedMultiplayer(Engine::Edition::ZR2024).Subscribe(&listening, [&raised] { ++raised; });
    second->DisconnectWithError();
    Step(1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(other->Opened());
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

class StageSocketErrorTest : public Testing::EngineFixture {};

TEST_F(StageSocketErrorTest, OnlyErrorsOutsideTheHarmlessSetEndTheConnection) {
    const auto client = Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>();
    int disconnections = 0;
    const Engine::Owner listening;
    Multiplayer::OnDisconnectedMultiplayer(Engine::Edition::ZR2025).Subscribe(&listening, [&disconnections] {
        ++disconnections;
    });
    AllowErrors("[Multiplayer]");
    // All go to the same client, and the count is checked after the last one, so a single code
    // that disconnected would show.
    for (const int code : {0, 10004, 10036, 10037, 10038, 10040, 10054, 10056, 10060, 10067}) {
        client->LiteNetClient_OnError(std::nullopt, code);
    }
    EXPECT_EQ(disconnections, 0);
    EXPECT_FALSE(client->HandlingDisconnect());

    // Right beside 10036 and yet not harmless: the set is a list of single codes, not a range.
    client->LiteNetClient_OnError(std::nullopt, 10035);
    EXPECT_EQ(disconnections, 1);
    EXPECT_TRUE(client->HandlingDisconnect());
    // The client is already handling a disconnection, so a further error raises no second event.
    client->LiteNetClient_OnError(std::nullopt, -1);
    EXPECT_EQ(disconnections, 1) << "one episode";
}

}  // namespace
}  // namespace Quorvel
