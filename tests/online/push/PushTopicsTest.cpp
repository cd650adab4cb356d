#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/terms/Terms.h"
#include "engine/core/storage/Settings.h"
#include "framework/log/QBLog.h"
#include "online/push/QBFirebase.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::Services {
namespace {

using Engine::Edition;
using testing::ElementsAre;

class PushTopicsTest : public Testing::EngineFixture {
protected:
    PushTopicsTest() { ZADidaz::QBLog::EnableLogType(QBFirebase::c_Tag, true); }

    /// The edition's facade, added as the app's start adds it.
    void Start(Edition edition) { m_Container->AddQBComponent<QBFirebase>(true, edition); }

    /// Frames of the app, in which the container runs the facade's queued steps.
    void Frame() {
        // The engine steps first and the container is updated after it; a wait that left out
        // either half would not be a full frame.
        Step(1);
        m_Container->Update();
    }

    // Pumps frames until the edition reports itself ready; a false return means the wait ran out,
    // so callers assert on it.
    bool WaitForInitialisation(Edition edition) {
        return Testing::Eventually([&] { return QBFirebase::IsInitialized(edition); }, [this] { Frame(); });
    }

    /// The topics of the changes of one kind that reached the service, in order.
    std::vector<std::string> Topics(const std::string& kind) const {
        std::vector<std::string> topics;
        for (const auto& entry : standIns.Received(kind)) {
            topics.push_back(entry.at("topic"));
        }
        return topics;
    }

    /// Every token that the service gave out.
    std::vector<std::string> Tokens() const {
        std::ifstream file(standIns.Folder() / "push.json");
        // With exceptions switched off, text that does not parse gives a discarded value instead
        // of throwing out of the helper.
        const nlohmann::json state = nlohmann::json::parse(file, nullptr, false);
        std::vector<std::string> tokens;
        // The file's object is keyed by token, so only the keys matter here.
        for (const auto& [token, phone] : state.items()) {
            tokens.push_back(token);
        }
        return tokens;
    }

    Testing::StandIns standIns;
    std::shared_ptr<ZADidaz::QBObject> m_Container = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
};

TEST_F(PushTopicsTest, TheFirstStartSubscribesTheUserTopicsAndTheLanguage) {
    Start(Edition::ZR2025);
    // Count answers for the user topics together. It reads true on a fresh start, and in the
    // restart test turning off Event alone makes it false.
    EXPECT_TRUE(QBFirebase::IsTopicRegistered(ETopic::Count));
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2025));
    const std::string current(Engine::Terms::CurrentLanguage().Name);
    // Four changes are awaited: three user topics and one language.
    const auto subscribed = standIns.WaitFor("push.subscribe", 4, [this] { Frame(); });
    EXPECT_THAT(Topics("push.subscribe"), ElementsAre("News", "Event", "Update", current));
    const std::vector<std::string> unsubscribed = Topics("push.unsubscribe");
    // Each language but the current one is unsubscribed, so with five languages this would be four
    // changes.
    EXPECT_EQ(unsubscribed.size(), Engine::Terms::Languages().size() - 1);
    EXPECT_THAT(unsubscribed, testing::Not(testing::Contains(current)));
    EXPECT_TRUE(standIns.Received("push.subscribe").size() == 4u);

    // The token is the phone's address for the service: no log line holds it.
    const std::vector<std::string> tokens = Tokens();
    // Asserted, because front() on an empty list is undefined; one phone must hold exactly one
    // token.
    ASSERT_EQ(tokens.size(), 1u);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find(tokens.front()), std::string::npos) << line;
    }
}

TEST_F(PushTopicsTest, ASwitchTurnedOffBeforeThePermissionSendsNothingThenUnsubscribes) {
    Start(Edition::ZR2025);
    // Comes before the first Frame, so the choice is made while the facade's queued steps are
    // still waiting.
    QBFirebase::RegisterTopic(false, ETopic::Count, Edition::ZR2025);
    EXPECT_FALSE(QBFirebase::IsTopicRegistered(ETopic::Count));
    EXPECT_FALSE(QBFirebase::IsTopicRegistered(ETopic::Cheat));
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2025));
    standIns.WaitFor("push.subscribe", 1, [this] { Frame(); });
    const std::string current(Engine::Terms::CurrentLanguage().Name);
    // Only the language is subscribed: the user topics are not sent and then taken back.
    EXPECT_THAT(Topics("push.subscribe"), ElementsAre(current));
    const std::vector<std::string> unsubscribed = Topics("push.unsubscribe");
    // Guards the begin() + 3 below, which would run past the end of a shorter list. The entries
    // after the first three are not compared.
    ASSERT_GE(unsubscribed.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(unsubscribed.begin(), unsubscribed.begin() + 3),
                ElementsAre("News", "Event", "Update"));
}

TEST_F(PushTopicsTest, TheChoiceSurvivesARestartAndAnEditionSwitch) {
    Start(Edition::ZR2025);
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2025));
    // Turns off a single topic: the answer for Count falls to false while News stays on.
    QBFirebase::RegisterTopic(false, ETopic::Event, Edition::ZR2025);
    EXPECT_FALSE(QBFirebase::IsTopicRegistered(ETopic::Count));
    EXPECT_TRUE(QBFirebase::IsTopicRegistered(ETopic::News));

    Restart();
    // Replacing the container drops this test's hold on the old one, so the next facade goes into
    // an empty container.
    m_Container = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    Start(Edition::ZR2024);
    // Read straight after Start with no frame run, so the stored choice must be known before
    // initialisation ends.
    EXPECT_FALSE(QBFirebase::IsTopicRegistered(ETopic::Count));
    EXPECT_FALSE(QBFirebase::IsTopicRegistered(ETopic::Event));
    // A choice in one line is what the other reads, without a restart.
    Start(Edition::ZR2025);
    QBFirebase::RegisterTopic(true, ETopic::Count, Edition::ZR2025);
    EXPECT_TRUE(QBFirebase::IsTopicRegistered(ETopic::Count));
}

TEST_F(PushTopicsTest, AMessageIsLoggedKeptAndAnnounced) {
    Start(Edition::ZR2024);
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2024));
    // The News subscription has to reach the service before the send, which expects one phone to
    // be listening.
    standIns.WaitFor("push.subscribe", 4, [this] { Frame(); });
    int announced = 0;
    QBFirebase::MessageReceived(Edition::ZR2024).Subscribe(nullptr, [&](const PushMessage&) { ++announced; });
    EXPECT_EQ(standIns.Command("push send News 'New songs' 'Ten duets' https://example.invalid/news"),
              "Sent to 1 phone(s)");
    ASSERT_TRUE(Testing::Eventually([] { return !QBFirebase::ReceivedMessages(Edition::ZR2024).empty(); },
                                    [this] { Frame(); }));
    // One message gives one announcement, however many frames the wait took.
    EXPECT_EQ(announced, 1);
    const PushMessage& message = QBFirebase::ReceivedMessages(Edition::ZR2024).front();
    ASSERT_TRUE(message.Notification);
    EXPECT_EQ(message.Notification->Title, "New songs");
    EXPECT_TRUE(Logged("title: New songs"));
    EXPECT_TRUE(Logged("link: https://example.invalid/news"));
    EXPECT_TRUE(Logged("  topic: News"));
    // Messages are kept by edition: what the 2024 facade received does not show up under 2025.
    EXPECT_TRUE(QBFirebase::ReceivedMessages(Edition::ZR2025).empty());
}

TEST_F(PushTopicsTest, AnswersPastTheirCapAreRefusedAndTheMessageComesLater) {
    // Shortens the polling interval to 50 ms so that the three polls needed below come quickly.
    const Engine::SettingOverride quick("push.poll_ms", "50");
    Start(Edition::ZR2024);
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2024));
    standIns.WaitFor("push.subscribe", 4, [this] { Frame(); });
    standIns.Command("fail /push/messages endless");
    // The two commands spoil one answer each: the first never ends, the second is just above the 1
    // MB cap at 1.01.
    standIns.Command("fail /push/messages oversized=1.01");
    standIns.Command("push send News 'New songs' 'Ten duets' https://example.invalid/news");
    ASSERT_TRUE(Testing::Eventually([] { return !QBFirebase::ReceivedMessages(Edition::ZR2024).empty(); },
                                    [this] { Frame(); }));
    EXPECT_EQ(QBFirebase::ReceivedMessages(Edition::ZR2024).front().Notification->Title, "New songs");
    std::size_t polls = 0;
    for (const auto& call : standIns.Received("web")) {
        polls += call.at("path") == "/push/messages" ? 1 : 0;
    }
    // Two refused polls and the one that delivers make three; idle polls may add more, hence the
    // lower bound.
    EXPECT_GE(polls, 3U) << "the message came after both refused answers";
    EXPECT_EQ(CountLogged("The push service's answer was refused: The answer is larger than 1 MB"), 2);
}

TEST_F(PushTopicsTest, AMessageWithMembersOfTheWrongKindKeepsWhatReads) {
    Start(Edition::ZR2025);
    ASSERT_TRUE(WaitForInitialisation(Edition::ZR2025));
    standIns.WaitFor("push.subscribe", 4, [this] { Frame(); });
    // Mixes good and bad members in one message. The numbers given for from, title and link are
    // dropped, as is the topic pair whose value is 1, while the body and the mode pair are texts
    // and stay.
    standIns.Command(R"(reply /push/messages 200 '[{"from": 5, "notification": {"title": 7, "body": "Ten duets"},)"
                     R"( "link": 3, "data": [["topic", 1], ["mode", "duet"]]}]')");
    ASSERT_TRUE(Testing::Eventually([] { return !QBFirebase::ReceivedMessages(Edition::ZR2025).empty(); },
                                    [this] { Frame(); }));
    const PushMessage& message = QBFirebase::ReceivedMessages(Edition::ZR2025).front();
    EXPECT_EQ(message.From, "");
    // A title of the wrong kind empties the title alone; the notification itself must still be
    // there.
    ASSERT_TRUE(message.Notification);
    EXPECT_EQ(message.Notification->Title, "");
    EXPECT_EQ(message.Notification->Body, "Ten duets");
    EXPECT_FALSE(message.Link);
    EXPECT_THAT(message.Data, ElementsAre(std::pair<std::string, std::string>("mode", "duet")));
}

TEST_F(PushTopicsTest, ASecondFacadeOfALineSwitchesItselfOff) {
    Start(Edition::ZR2025);
    // The second facade has the same edition and container as the first, and must not add another
    // initialisation line to the log.
    Start(Edition::ZR2025);
    EXPECT_EQ(CountLogged("QBFirebase.Initialize()"), 1);
}

}  // namespace
}  // namespace QBGame::Services
