/*
 * Drives the banner and side menu scenes of the gallery as a user would, with typed text and taps,
 * then checks what is open and what is on screen. The fixed waits between the steps give the
 * screens time to settle before they are looked at.
 */
#include <gtest/gtest.h>

#include "app/banner/NotificationMenuRenderer.h"
#include "app/menus/SideMenuRenderer.h"
#include "app/sheets/TimeRSD.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/driver/ObjectQuery.h"

namespace QBGame {
namespace {

class GalleryScreensTest : public Testing::EngineFixture {};

TEST_F(GalleryScreensTest, TheBannerShowsWhatTheTestScreenSendsAndClosesAfterTheDisplayTime) {
    OpenGalleryScene("shell/Banner");
    Wait(0.5);
    EXPECT_FALSE(NotificationMenuRenderer::IsOpen(Engine::ActiveEdition()));

    Enter("TitleField", "Encore");
    Enter("TextField", "A duet waits");
    Tap("Notification2Button");
    Wait(0.5);
    EXPECT_TRUE(NotificationMenuRenderer::IsOpen(Engine::ActiveEdition()));
    EXPECT_EQ(Label("Notification/Content/Texts/Title"), "Encore");
    EXPECT_EQ(Label("Notification/Content/Texts/Text"), "A duet waits");
    EXPECT_EQ(Label("Notification/Content/Texts/Song"), "0 : 0");

    // The display time comes from the design sheet, so the test follows a change of it. Half a
    // second has already passed since the tap, so waiting the full time ends after the banner is
    // due to close.
    const std::shared_ptr<TimeRSD> time = TimeRSD::Instance();
    ASSERT_TRUE(time);
    Wait(time->NotificationDisplayTime);
    EXPECT_FALSE(NotificationMenuRenderer::IsOpen(Engine::ActiveEdition()));
}

TEST_F(GalleryScreensTest, TheBannerShowsTheChosenPicture) {
    OpenGalleryScene("shell/Banner");
    Wait(0.5);
    const Engine::Ref<Engine::Sprite> chosen = Get<Engine::Image>("Picture3/Image")->GetSprite();
    ASSERT_TRUE(chosen) << "each choice is a picture";
    // If both choices showed the same picture, the check at the end could not tell the third
    // choice from the first.
    EXPECT_NE(chosen, Get<Engine::Image>("Picture1/Image")->GetSprite());

    Tap("Picture3");
    Tap("Notification1Button");
    Wait(0.5);
    EXPECT_EQ(Get<Engine::Image>("Notification/Content/Image")->GetSprite(), chosen);
}

TEST_F(GalleryScreensTest, TheTestScreenOpensOverTheNotificationScreen) {
    OpenGalleryScene("shell/Banner");
    Wait(0.5);
    Tap("AppStateButton");
    Wait(1.0);
    EXPECT_TRUE(IsShown("text:Test screen"));
}

TEST_F(GalleryScreensTest, TheSideMenuKeepsItsButtonOnScreenAndItsBackgroundClosesIt) {
    OpenGalleryScene("shell/SideMenu");
    Wait(0.5);
    const Engine::Edition edition = Engine::ActiveEdition();
    // The panel of 840 and the button of 132 fit the 1080 of the screen: the panel keeps its width.
    EXPECT_FLOAT_EQ(SideMenuRenderer::MenuWidth(edition), 840.0f);
    EXPECT_FALSE(IsShown("OpenCloseBackgroundButton"));

    Tap("OpenCloseButton");
    Wait(0.5);
    EXPECT_TRUE(SideMenuRenderer::IsOpen(edition));
    // The panel covers the middle of the darkened background, which shows beside it.
    EXPECT_FALSE(Testing::QueryObjects("OpenCloseBackgroundButton").empty());
    // Offline, the avatar and statistics shortcuts take no taps.
    EXPECT_FALSE(Get<Engine::Button>("SM_MyAvatar")->Interactable());
    EXPECT_FALSE(Get<Engine::Button>("SM_MyStats")->Interactable());

    // x = 1020 lies beyond the 972 that panel and button take up, so the tap lands on the bare
    // strip of the background.
    TapAt({1020.0f, 1170.0f});
    Wait(0.5);
    EXPECT_FALSE(SideMenuRenderer::IsOpen(edition));
    EXPECT_FALSE(IsShown("OpenCloseBackgroundButton"));
}

}  // namespace
}  // namespace QBGame
