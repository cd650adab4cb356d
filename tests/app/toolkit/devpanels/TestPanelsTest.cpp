#include <gmock/gmock.h>

#include "app/toolkit/devpanels/PushNotificationsTest.h"
#include "app/toolkit/devpanels/SocialSharingTest.h"
#include "engine/core/time/DateTime.h"
#include "engine/platform/ShareRequest.h"
#include "engine/ui/controls/InputField.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI {
namespace {

class TestPanelsTest : public Testing::EngineFixture {};

TEST_F(TestPanelsTest, PushMessagesAreNumberedByTheirPlaceAndShowOnlyTheirParts) {
    Services::PushMessage full;
    full.Notification = Services::PushMessage::NotificationPart{"Hello", "World"};
    full.From = "news";
    full.Link = "https://example.invalid/a";
    full.Data = {{"k", "v"}};
    Services::PushMessage bare;
    PushNotificationsTest::SetReceivedMessagesSource([&] {
        return std::vector<std::optional<Services::PushMessage>>{full, std::nullopt, bare};
    });
    OpenGalleryScene("toolkit/TestPanels");
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"--- FIREBASE NOTIFICATION 01 ---", "Hello : World", "From : news",
                                                 "Link : https://example.invalid/a", "k : v",
                                                 "--- FIREBASE NOTIFICATION 03 ---"}));
    EXPECT_THAT(Labels(), testing::Not(testing::Contains("--- FIREBASE NOTIFICATION 02 ---")));
}

TEST_F(TestPanelsTest, ATestNotificationArrivesFiveSecondsLater) {
    Engine::WallClock::Set(Engine::DateTime::UtcNow());
    OpenGalleryScene("toolkit/TestPanels");
    Tap("Send");
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(4));
    Step();
    EXPECT_THAT(Labels(), testing::Not(testing::Contains("Data received : Intent Data test")));
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1.5));
    Step(2);
    EXPECT_THAT(Labels(), testing::Contains("Notification title : Notification text : game_channel0"));
    EXPECT_THAT(Labels(), testing::Contains("Data received : Intent Data test"));
}

TEST_F(TestPanelsTest, AShareSendsTheFieldsAndLogsItsResult) {
    std::vector<std::string> seen;
    Engine::ShareRequest::SetSheet([&](const Engine::ShareRequest& request) {
        seen = {request.Subject(), request.Title()};
        return Engine::ShareRequest::Outcome{Engine::ShareResult::Shared, "Mail"};
    });
    OpenGalleryScene("toolkit/TestPanels");
    // The scene brings no test picture: the share sheet reports it and shares the rest.
    ExpectError("Cannot share Image.png: there is no picture");
    Enter("SubjectInput", "Tonight");
    Tap("Share");
    Step(2);
    EXPECT_THAT(seen, testing::ElementsAre("Tonight", ""));
    EXPECT_EQ(CountLogged("Share ended with result \"Shared\" : Mail"), 1);
}

}  // namespace
}  // namespace QBGame::UI
