/*
 * Walks the app from its start through the home menu into the settings and checks what each
 * edition shows there and where the buttons lead. The tests begin with OpenSettings, which leaves
 * the settings screen up and settled, then tap buttons by name and check screens, pop-ups and
 * saved values. The two 2025 tests meet a pop-up on arrival and must cancel it before they can go
 * on; the 2024 test goes straight to the buttons.
 */
#include <gtest/gtest.h>

#include "app/backstack/BackButtonManager.h"
#include "app/edition/GameManagerApp.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

class SettingsTest : public Testing::ShellFixture {
protected:
    // It has to return void because ASSERT_TRUE returns from the helper when it fails. The calling
    // test still runs on after that, so the first failure reported is the one to read.
    void OpenSettings(Engine::Edition edition) {
        StartApp(edition);
        Wait(1.0);
        // Not every start brings a pop-up, so it is cancelled only if it is there.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("HomeMenuButton");
        ASSERT_TRUE(WaitForScreen(EAppState::HomeMenuPopup));
        Wait(0.5);
        Tap("SettingsButton");
        ASSERT_TRUE(WaitForScreen(EAppState::SettingsScreen));
        Wait(0.5);
    }
};

TEST_F(SettingsTest, TheHomeMenuLeadsThereWithoutStackingItselfAndTheBarSlidesOut) {
    OpenSettings(Engine::Edition::ZR2024);
    EXPECT_FALSE(IsStacked(EAppState::HomeMenuPopup));
    EXPECT_TRUE(BottomMenuUI::Instance(Edition())->IsClosed());
    EXPECT_TRUE(IsShown("OfflineSettings/LoginButton"));
    EXPECT_FALSE(IsShown("OnlineSettings"));
    EXPECT_TRUE(IsShown("KAVRINDescriptionButton"));
    EXPECT_FALSE(IsShown("KAVRINLinkButton"));

    // Going online while it shows switches it to the online part at once.
    GameManagerApp::SetIsOnlineMode(Edition(), true);
    Step(1);
    EXPECT_TRUE(IsShown("OnlineSettings/LogoutButton"));
    EXPECT_FALSE(IsShown("OfflineSettings"));
    GameManagerApp::SetIsOnlineMode(Edition(), false);

    EXPECT_FALSE(BackButtonManager::IsRegisteredStatesEmpty(Edition()));
    Tap("BackButtonCross");
    EXPECT_TRUE(WaitForScreen(EAppState::Home));
    Wait(1.0);
    EXPECT_FALSE(BottomMenuUI::Instance(Edition())->IsClosed());
}

TEST_F(SettingsTest, TheFirstVisitOffersThePromotionAndTheLoginLeadsToTheAccountTutorial) {
    OpenSettings(Engine::Edition::ZR2025);
    Wait(0.5);
    EXPECT_TRUE(IsShown("PopUpText"));
    // The flag is already set while the pop-up still shows, before Cancel is tapped.
    EXPECT_TRUE(MainSave::KAVRINPopupClosedSettings());
    Tap("CancelButton");
    Wait(0.5);

    Tap("LoginButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial));
    Wait(0.5);
    // Opened from the settings, the account tutorial goes back and on to the account link screen when it closes.
    EXPECT_TRUE(IsShown("NextPageButton"));
}

TEST_F(SettingsTest, ChangingTheEditionReturnsToTheChooser) {
    OpenSettings(Engine::Edition::ZR2025);
    Wait(0.5);
    Tap("CancelButton");
    Wait(0.5);
    Tap("ChangeVersionButton");
    Wait(0.5);
    EXPECT_EQ(Label("PopUpText"), "Change the game edition? The app starts again.");
    Tap("ValidateButton");
    EXPECT_TRUE(WaitUntil([this] { return IsShown("ZR2024Button"); }, 5.0));
    // Count is also what a fresh save answers, so the chosen edition is forgotten and not just
    // hidden by the chooser.
    EXPECT_EQ(MainSave::AppVersion(), EVersion::Count);
}

}  // namespace
}  // namespace QBGame
