#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

class HomeTest : public Testing::ShellFixture {};

TEST_F(HomeTest, TheFirstHomeSlidesTheBarInAndOffersThePromotionOnceInTheLifeOfTheSettings) {
    StartApp();
    const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(Edition());
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsClosed());
    Wait(1.0);
    EXPECT_FALSE(bar->IsClosed());
    EXPECT_EQ(Label("PopUpText"), "Link an online account to keep your progress on every device.");

    // The pop-up covers the bar: a tap on a tab reaches the pop-up's scrim, not the tab.
    TapAt(PointOf("BM_StoreButton"));
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);

    Tap("CancelButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_TRUE(MainSave::KAVRINPopupClosedHome());

    Engine::FrameLoop::SendQuit();
    Restart();
    StartApp();
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
    EXPECT_FALSE(IsShown("PopUpText"));
}

TEST_F(HomeTest, ThePromotionLeadsToTheAccountStepsNumberedFromZero) {
    StartApp();
    Wait(1.0);
    Tap("ValidateButton");
    Wait(1.0);
    EXPECT_EQ(Label("PopUpText"), "Create your free account on the console in three steps.");
    Tap("ValidateButton");
    Wait(1.0);
    EXPECT_EQ(Label("Content/Step1/Title"), "Step 0");
    EXPECT_EQ(Label("Content/Step3/Title"), "Step 2");
    // The steps' pop-up has no yes: only its no closes it.
    EXPECT_FALSE(IsShown("ValidateButton"));
    Tap("CancelButton");
    Wait(1.0);
    EXPECT_FALSE(IsShown("PopUpText"));
}

TEST_F(HomeTest, TheOfflineNoteClosesForGoodAndTheDeveloperSwitchShowsTheOnlineLook) {
    StartApp(Engine::Edition::ZR2024);
    Wait(1.0);
    EXPECT_TRUE(IsShown("OfflineInfo"));
    EXPECT_TRUE(IsShown("LinkAccountButton"));
    EXPECT_FALSE(IsShown("BM_AvatarButton"));

    Tap("CloseNote");
    Wait(0.5);
    EXPECT_FALSE(IsShown("OfflineInfo"));
    EXPECT_TRUE(IsShown("BlankSpace"));

    GameManagerApp::SetIsOnlineMode(Edition(), true);
    Step(1);
    EXPECT_FALSE(IsShown("LinkAccountButton"));
    EXPECT_TRUE(IsShown("BM_AvatarButton"));
    EXPECT_TRUE(IsShown("BM_StatsButton"));
    GameManagerApp::SetIsOnlineMode(Edition(), false);
    Step(1);
    EXPECT_FALSE(IsShown("OfflineInfo"));
}

}  // namespace
}  // namespace QBGame
