#include <gmock/gmock.h>

#include "framework/context/messages/MessageBuilder.h"
#include "framework/context/net/NetData.h"
#include "framework/context/net/PlayerData.h"
#include "tests/framework/context/ContextFixture.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"
#include "tools/gallery/framework/extras/context/EndSyncMessage.h"
#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

namespace ZADidaz::Context {
namespace {

using Const::EContextState;
using Const::ENetDirection;
using Samples::SampleInbox;
using testing::ElementsAre;
using testing::IsEmpty;

/// A cheer whose sequence check restarts from its own number. It has a recreation id of its own.
struct ResettingCheer : Samples::CheerMessage {
    static constexpr std::int32_t c_Id = 7;

    using CheerMessage::CheerMessage;

    void PushRecreationIds(ArrayList& ids) override {
        CommonMessage::PushRecreationIds(ids);
        PushObject(ids, c_Id);
    }
    bool ResetSequenceId() const override { return true; }

    static void Register() {
        auto cheers = Message::MessageBuilder::RecreateCommonMessage();
        Message::MessageBuilder::RecreateCommonMessage() =
            [cheers](const ArrayList& list, const ArrayList& ids, int idsIdx) -> std::shared_ptr<Message::MessageBase> {
            if (ids[idsIdx] == Value(c_Id)) {
                return MakeQBObject<ResettingCheer>();
            }
            return cheers(list, ids, idsIdx);
        };
    }
};

class RoutingTest : public ContextFixture {
protected:
    /// A message as the server would send it, numbered, in real bytes.
    template <class T>
    ByteArray ServerBatch(std::shared_ptr<T> message, int sequence) {
        message->SetNetDirection(ENetDirection::ServerToClient);
        message->SetSenderId(9);
        message->SetSequenceId(static_cast<std::uint8_t>(sequence));
        Net::NetData batch("GameRef");
        batch.PushData(message->ToObjectList());
        return batch.Serialize();
    }

    /// This device plays a local client; the server is remote.
    void BecomeClient() {
        m_Manager->CreatePlayerCallback(true, false, std::make_shared<Net::PlayerData>());
        auto serverData = std::make_shared<Net::PlayerData>();
        serverData->SetId(9);
        m_Server = m_Manager->CreatePlayerCallback(false, true, serverData);
        m_Manager->SetState(EContextState::Gaming);
    }

    void ReceiveFromServer(const std::string& word, int sequence) {
        m_Manager->LocalUser()->ReceiveData(
            "GameRef", ServerBatch(MakeQBObject<Samples::CheerMessage>(word, 1), sequence), m_Server.get());
    }

    std::shared_ptr<UserContext> m_Server;
};

TEST_F(RoutingTest, ACheerGoesToTheServerAndBackWithinTheNextUpdate) {
    m_Manager->AddDefaultUserContext();
    const auto user = m_Manager->LocalUser();
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("encore", 3), true);
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("silent", 0), true);
    EXPECT_THAT(SampleInbox::Lines(), IsEmpty());
    EXPECT_TRUE(Logged("SendMessage: CheerMessage - [[0, 0], [0, 0], [\"encore\", 3], [0]]"));

    m_Manager->Update();
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Cheer from 0: encore (3 stars)"));
    EXPECT_EQ(m_Manager->SequenceId(), 1);
    EXPECT_FALSE(Logged("Unhandled message"));

    m_Manager->SetRetainMessages(false);
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("now", 1), false);
    EXPECT_EQ(SampleInbox::Lines().back(), "Cheer from 0: now (1 stars)");
    user->SendMessage(nullptr, false);
    EXPECT_TRUE(Logged("UserContext.SendMessage: null message"));
}

TEST_F(RoutingTest, TheServerNumbersWhatItSendsToAllAndWraps) {
    m_Manager->AddDefaultUserContext();
    std::vector<int> numbers;
    for (int i = 0; i < 258; ++i) {
        auto message = MakeQBObject<Samples::CheerMessage>("n", 1);
        m_Manager->LocalUser()->SendMessage(message, false);
        numbers.push_back(message->SequenceId());
    }
    EXPECT_EQ(numbers[255], 255);
    EXPECT_EQ(numbers[256], 0);
    EXPECT_EQ(numbers[257], 1);
    m_Manager->Update();
    EXPECT_EQ(SampleInbox::Lines().size(), 258u);
}

TEST_F(RoutingTest, AClientAcceptsOnlyTheNextSequenceNumber) {
    ResettingCheer::Register();
    BecomeClient();
    ReceiveFromServer("first", 5);
    ReceiveFromServer("skipped", 7);
    EXPECT_TRUE(Logged("Sequence received: 7 awaited: 6 message: ZADidaz.Samples.CheerMessage"));
    ReceiveFromServer("next", 6);
    m_Manager->LocalUser()->ReceiveData("GameRef", ServerBatch(MakeQBObject<ResettingCheer>("wrap", 1), 255),
                                        m_Server.get());
    ClearLog();
    ReceiveFromServer("wrapped", 0);
    EXPECT_FALSE(Logged("Sequence received"));
    m_Manager->LocalUser()->ReceiveData("GameRef", ServerBatch(MakeQBObject<ResettingCheer>("restart", 1), 40),
                                        m_Server.get());
    ReceiveFromServer("after", 41);
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Cheer from 9: first (1 stars)", "Cheer from 9: next (1 stars)",
                                                  "Cheer from 9: wrap (1 stars)", "Cheer from 9: wrapped (1 stars)",
                                                  "Cheer from 9: restart (1 stars)", "Cheer from 9: after (1 stars)"));
    EXPECT_EQ(m_Manager->SequenceId(), 41);
    EXPECT_TRUE(m_Manager->SequenceInitialized());
}

TEST_F(RoutingTest, ABadChecksumIsRefused) {
    Message::MessageBase::SetChecksum(true);
    BecomeClient();
    ByteArray bytes = ServerBatch(MakeQBObject<Samples::CheerMessage>("abc", 1), 0);
    // The word's last letter sits right before the stars' int tag and its four bytes.
    const auto letter = std::find(bytes.begin(), bytes.end(), static_cast<std::uint8_t>('c'));
    ASSERT_NE(letter, bytes.end());
    *letter = 'd';
    m_Manager->LocalUser()->ReceiveData("GameRef", bytes, m_Server.get());
    EXPECT_TRUE(Logged("Checksum failed on message: ZADidaz.Samples.CheerMessage"));
    ReceiveFromServer("abc", 0);
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Cheer from 9: abc (1 stars)"));
}

TEST_F(RoutingTest, BatchesForOtherDevicesAreDropped) {
    BecomeClient();
    m_Manager->LocalUser()->SendMessage(MakeQBObject<Samples::CheerMessage>("lost", 1), true);
    m_Manager->Update();
    m_Manager->SetRetainMessages(false);
    m_Manager->LocalUser()->SendMessage(MakeQBObject<Samples::CheerMessage>("lost", 1), false);
    EXPECT_THAT(SampleInbox::Lines(), IsEmpty());
    EXPECT_FALSE(Logged("Unhandled"));
}

TEST_F(RoutingTest, HostileBatchesAreReportedAndChangeNothing) {
    BecomeClient();
    const auto user = m_Manager->LocalUser();
    user->ReceiveData("Other", {}, m_Server.get());
    EXPECT_TRUE(Logged("Unknow message reference: Other"));
    user->ReceiveData("GameRef", {0x10, 0x20, 0x30}, m_Server.get());
    EXPECT_TRUE(Logged("UserContext.ReceiveData failed to extract datas - reference: GameRef - buffer: ECAw"));

    // Lists of the wrong shape: not a list, an unknown kind, a message that only the server may send on.
    Net::NetData batch("GameRef");
    batch.PushData(std::int32_t{4});
    batch.PushData(MakeArrayList({MakeArrayList({std::int32_t{3}})}));
    auto score = MakeQBObject<Samples::ScoreMessage>(5, 1.0f, Engine::Vector3(), false);
    score->SetNetDirection(ENetDirection::ClientToServer);
    batch.PushData(score->ToObjectList());
    user->ReceiveData("GameRef", batch.Serialize(), m_Server.get());
    EXPECT_EQ(CountLogged("MessageBuilder.RecreateMessage - vals is null or empty"), 1);
    EXPECT_TRUE(Logged("Unhandled message: null - message: "));
    EXPECT_TRUE(Logged("Unhandled message: [[3]] - message: "));
    EXPECT_TRUE(Logged("Gaming at 0 - in Stack"));
    EXPECT_THAT(SampleInbox::Lines(), IsEmpty());
    EXPECT_EQ(m_Manager->Contextes().size(), 2u);
}

TEST_F(RoutingTest, AStoredMessageWaitsForThePendingRead) {
    m_Manager->AddDefaultUserContext();
    const auto user = m_Manager->LocalUser();
    user->ReadPendingAsyncMessages();
    EXPECT_TRUE(Logged("ReadPendingAsyncMessages is only used in async"));
    auto stored = MakeQBObject<Samples::CheerMessage>("later", 2);
    stored->SetNetDirection(ENetDirection::Stored);
    m_Manager->SendMessage(stored);
    m_Manager->Update();
    EXPECT_THAT(SampleInbox::Lines(), IsEmpty());
    ASSERT_TRUE(user->PendingAsyncMessages());
    EXPECT_EQ(user->PendingAsyncMessages()->size(), 1u);

    user->ReadPendingAsyncMessages();
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Cheer from -1: later (2 stars)"));
    EXPECT_TRUE(user->PendingAsyncMessages()->empty());
}

TEST_F(RoutingTest, EachStateTakesItsKindAndTheEndOfSyncLeavesCommon) {
    m_Manager->AddDefaultUserContext();
    const auto user = m_Manager->LocalUser();
    user->PlayerDatas()->SetPing(90);
    m_Manager->SetRetainMessages(false);
    user->SendMessage(MakeQBObject<Samples::ScoreMessage>(10, 0.5f, Engine::Vector3(), true), false);
    EXPECT_TRUE(Logged("Unhandled message: "));
    EXPECT_TRUE(Logged("WaitForSync at 0 - in Stack"));

    user->SendMessage(MakeQBObject<Samples::EndSyncMessage>(), false);
    EXPECT_EQ(user->PlayerDatas()->PingAsMilliseconds(), 30);
    m_Manager->Update();
    EXPECT_EQ(m_Manager->GetTopStateReference(), EContextState::Common);

    m_Manager->SetState(EContextState::Gaming, AdvancedFSM::FSM::EStack::Push);
    user->SendMessage(MakeQBObject<Samples::ScoreMessage>(10, 0.5f, Engine::Vector3(), true), false);
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("both", 1), false);
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Song loaded everywhere (0)", "Score from 0: 10 points, golden",
                                                  "Cheer from 0: both (1 stars)"));
}

}  // namespace
}  // namespace ZADidaz::Context

namespace ZADidaz::Context {
namespace {

/// Makes the local user leave when executed, which clears every user in the middle of a delivery.
struct LeavingCheer : Samples::CheerMessage {
    static constexpr std::int32_t c_Id = 8;

    using CheerMessage::CheerMessage;

    void PushRecreationIds(ArrayList& ids) override {
        CommonMessage::PushRecreationIds(ids);
        PushObject(ids, c_Id);
    }
    void Execute() override {
        CheerMessage::Execute();
        ContextManager::Instance()->LocalUser()->OnLeave();
    }

    static void Register() {
        auto cheers = Message::MessageBuilder::RecreateCommonMessage();
        Message::MessageBuilder::RecreateCommonMessage() =
            [cheers](const ArrayList& list, const ArrayList& ids, int idsIdx) -> std::shared_ptr<Message::MessageBase> {
            if (ids[idsIdx] == Value(c_Id)) {
                return MakeQBObject<LeavingCheer>();
            }
            return cheers(list, ids, idsIdx);
        };
    }
};

using TeardownTest = ContextFixture;

TEST_F(TeardownTest, UsersLeavingInTheMiddleOfADeliveryLoseTheRestSafely) {
    LeavingCheer::Register();
    m_Manager->AddDefaultUserContext(EPlayerType::Human, EPlayerType::Human);
    const auto user = m_Manager->LocalUser();
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("one", 1), false);
    user->SendMessage(MakeQBObject<LeavingCheer>("bye", 1), false);
    user->SendMessage(MakeQBObject<Samples::CheerMessage>("late", 1), false);
    m_Manager->Update();
    EXPECT_THAT(SampleInbox::Lines(), ElementsAre("Cheer from 0: one (1 stars)", "Cheer from 0: bye (1 stars)"));
    EXPECT_TRUE(Logged("UserContext.ReceiveData failed - ContextManager is null: GameRef"));
    EXPECT_TRUE(m_Manager->Contextes().empty());

    // Sending at once from inside a delivery flushes again within it.
    m_Manager->AddDefaultUserContext();
    m_Manager->SetRetainMessages(false);
    m_Manager->LocalUser()->SendMessage(MakeQBObject<LeavingCheer>("again", 1), true);
    EXPECT_EQ(SampleInbox::Lines().back(), "Cheer from 0: again (1 stars)");
    EXPECT_FALSE(m_Manager->ContextFsm());
    m_Manager->Update();
}

}  // namespace
}  // namespace ZADidaz::Context
