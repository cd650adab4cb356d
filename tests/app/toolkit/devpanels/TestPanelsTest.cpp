/*
 * Checks the developer panels for push messages, test notifications and sharing. The first three
 * tests open the TestPanels scene and read its labels or the log, and the last builds a single
 * video row. Sources and share sheets are replaced through static setters before the scene opens
 * or a button is tapped, so the panels call the test's lambdas. Results are read after a step or
 * two, once the panels have had frames to react.
 */
#include <gmock/gmock.h>

#include "app/toolkit/devpanels/EditedVideoFileUI.h"
#include "app/toolkit/devpanels/PushNotificationsTest.h"
#include "app/toolkit/devpanels/SocialSharingTest.h"
#include "engine/core/storage/Files.h"
#include "engine/core/time/DateTime.h"
#include "engine/platform/ShareRequest.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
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
    // The empty entry in the middle takes up number 02 without being shown, so the bare message
    // keeps 03. That one has no parts and still gets its heading.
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
    // Puts the wall clock under the test's control before Send is tapped, so that the delay can be
    // passed by Advance instead of waiting.
    Engine::WallClock::Set(Engine::DateTime::UtcNow());
    OpenGalleryScene("toolkit/TestPanels");
    Tap("Send");
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(4));
    Step();
    EXPECT_THAT(Labels(), testing::Not(testing::Contains("Data received : Intent Data test")));
    // 4 + 1.5 = 5.5 s, just past the five. Advance moves only the clock; the frames after it let
    // the panel pick the notification up.
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1.5));
    Step(2);
    EXPECT_THAT(Labels(), testing::Contains("Notification title : Notification text : game_channel0"));
    EXPECT_THAT(Labels(), testing::Contains("Data received : Intent Data test"));
}

TEST_F(TestPanelsTest, AShareSendsTheFieldsAndLogsItsResult) {
    std::vector<std::string> seen;
    Engine::ShareRequest::SetSheet([&](const Engine::ShareRequest& request) {
        // Title was never typed in, so it arrives as an empty string and not as a placeholder.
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

TEST_F(TestPanelsTest, AVideoRowNamesItsFileAndSharesItOnEveryClick) {
    std::vector<std::filesystem::path> shared;
    Engine::ShareRequest::SetSheet([&](const Engine::ShareRequest& request) {
        EXPECT_EQ(request.Subject(), "Subject goes here");
        EXPECT_EQ(request.Text(), "Hello world!");
        for (const Engine::ShareRequest::File& file : request.Files()) {
            shared.push_back(file.Path);
        }
        return Engine::ShareRequest::Outcome{Engine::ShareResult::NotShared, "Chat"};
    });
    const std::filesystem::path video = TempFolder() / "Videos" / "Edited_01.mp4";
    std::filesystem::create_directories(video.parent_path());
    // A successful write gives a result that tests false, hence ASSERT_FALSE.
    ASSERT_FALSE(Engine::Files::WriteAtomically(video, "not really a film"));
    const auto row = Build(R"(
name: VideoRow
RectTransform: {size: [800, 160]}
EditedVideoFileUI: {m_FileNameText: ./Name, m_ShareButton: ./Share}
children:
  - {name: Name, RectTransform: {size: [500, 100]}, Text: {text: "-"}}
  - {name: Share, RectTransform: {anchor: right, size: [200, 140]}, Image: {}, Button: {}}
)");
    const auto panel = row->GetComponent<EditedVideoFileUI>();
    // Without a file the tap shares nothing. This call also leaves no sharing listener behind, or
    // the tap after the next Initialize would share more than one file.
    panel->Initialize(std::nullopt);
    Tap("Share");
    Step(2);
    EXPECT_TRUE(shared.empty());

    panel->Initialize(video);
    // The label shows the last part of the path only, while the share below carries the full path.
    EXPECT_EQ(row->GetTransform()->Find("Name")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "Edited_01.mp4");
    Tap("Share");
    Step(2);
    EXPECT_EQ(shared, std::vector<std::filesystem::path>{video});
    EXPECT_EQ(CountLogged("Share ended with result \"NotShared\" : Chat"), 1);

    // Each initialisation adds its own listener.
    panel->Initialize(video);
    // Emptied so that the size counts this tap alone: two listeners, one for each Initialize with
    // a file, share the same video twice.
    shared.clear();
    Tap("Share");
    Step(2);
    EXPECT_EQ(shared.size(), 2u);
}

}  // namespace
}  // namespace QBGame::UI
