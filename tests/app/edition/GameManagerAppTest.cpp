/*
 * Follows the game manager of each edition through a switch in the running app, and checks the
 * online flag kept for each edition. The first test enters 2025 through the chooser, holds on to
 * its manager, switches to 2024 and then looks at what is left of the old edition. The second
 * needs no running app, since the flag and its change event are static and keyed by edition.
 */
#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "app/ui/BlackFader.h"
#include "game/boards/HighScoreManager.h"
#include "game/boards/LeaderboardManager.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::EAppState;

class GameManagerAppTest : public Testing::AppFixture {
protected:
    void Choose(const char* button) {
        ASSERT_TRUE(WaitFor(button));
        // A tap during the black fade is dropped, so the button being there is not enough.
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
        Tap(button);
    }
};

TEST_F(GameManagerAppTest, EachEditionBringsUpItsOwnStackAndTheSwitchRemovesTheOther) {
    const Engine::Edition zr2024 = Engine::Edition::ZR2024;
    const Engine::Edition zr2025 = Engine::Edition::ZR2025;
    StartApp();
    // Set before the edition is chosen, so that Home comes up without its promotion pop-up, which
    // would stand over the switch.
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::Home));
    // This reference is kept across the switch on purpose: it turns false once the manager is
    // destroyed, which is checked after the switch.
    const Engine::Ref<Quorvel::GameManager> manager = Quorvel::GameManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager.As<QBGame::GameManagerApp>());
    EXPECT_TRUE(manager->EventSystem()) << "the application's event system is handed over";
    EXPECT_TRUE(Quorvel::BehaviourManager::Instance(zr2025));
    EXPECT_TRUE(Quorvel::HighScoreManager::Instance(zr2025)) << "the manager starts the high scores";
    EXPECT_TRUE(Quorvel::LeaderboardManager::Instance(zr2025));
    EXPECT_EQ(QBGame::GameManagerApp::Init(zr2025), nullptr) << "a running line loads no second manager";

    QBGame::GameAppState::ActiveInstance(zr2025)->ChangeAppVersion();
    Choose("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(zr2024, EAppState::Home));
    // The new Home can be on top before the old edition's objects are gone, so one more frame runs
    // before the held reference is tested.
    Step();
    EXPECT_FALSE(manager);
    EXPECT_TRUE(Quorvel::ZR2024::GameManager::Instance());
    EXPECT_TRUE(Quorvel::BehaviourManager::Instance(zr2024));
}

TEST_F(GameManagerAppTest, TheOnlineFlagOfEachEditionRaisesItsChange) {
    std::vector<bool> changes;
    QBGame::GameManagerApp::OnConnectionChange(Engine::Edition::ZR2024).Subscribe(nullptr, [&changes](bool online) {
        changes.push_back(online);
    });
    QBGame::GameManagerApp::SetIsOnlineMode(Engine::Edition::ZR2024, true);
    EXPECT_TRUE(QBGame::GameManagerApp::IsOnlineMode(Engine::Edition::ZR2024));
    // The flag belongs to one edition: setting it for 2024 leaves 2025 offline.
    EXPECT_FALSE(QBGame::GameManagerApp::IsOnlineMode(Engine::Edition::ZR2025));
    // The same value again still raises the event, hence two entries of true.
    QBGame::GameManagerApp::SetIsOnlineMode(Engine::Edition::ZR2024, true);
    EXPECT_EQ(changes, (std::vector<bool>{true, true})) << "every write raises the change";
}

}  // namespace
