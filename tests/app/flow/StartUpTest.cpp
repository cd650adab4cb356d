#include <gtest/gtest.h>

#include "app/backstack/BackButtonManager.h"
#include "app/edition/EVersion.h"
#include "app/game/GameAppState.h"
#include "app/game/LoadingState.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "app/ui/BlackFader.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::EAppState;
using QBGame::EVersion;
using QBGame::Main;
using QBGame::MainSave;
using Testing::AppFixture;

class StartUp : public AppFixture {
protected:
    /// Taps an edition's card once the chooser has faded in.
    void Choose(const char* button) {
        ASSERT_TRUE(WaitFor(button));
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
        Tap(button);
    }
};

TEST_F(StartUp, AFreshInstallChoosesTheEditionAndReachesItsSplashScreen) {
    StartApp();
    ASSERT_TRUE(WaitFor("ZR2025Button"));
    EXPECT_TRUE(WaitUntil([] { return QBGame::BlackFader::Alpha() == 0.0f; }, 2.0));
    EXPECT_EQ(MainSave::AppVersion(), EVersion::Count);

    Tap("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2024, EAppState::SplashScreen));
    EXPECT_EQ(Main::Version(), EVersion::ZR2024);
    EXPECT_EQ(MainSave::AppVersion(), EVersion::ZR2024);
    EXPECT_EQ(Engine::ActiveEdition(), Engine::Edition::ZR2024);
    EXPECT_FALSE(QBGame::LoadingState::FirstLoading(Engine::Edition::ZR2024));
    EXPECT_EQ(Label("Middle/Edition"), "Edition 2024");
    EXPECT_FALSE(IsShown("ZR2024Button"));
    EXPECT_TRUE(WaitForScreen(Engine::Edition::ZR2024, EAppState::Home));
}

TEST_F(StartUp, ARelaunchSkipsTheChooser) {
    StartApp();
    ASSERT_TRUE(WaitFor("ZR2025Button"));
    // A tap while the black screen fades is dropped.
    Tap("ZR2025Button");
    EXPECT_FALSE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen, 0.5));
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen));
    MainSave::ForceSave();

    Restart();
    StartApp();
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen));
    EXPECT_FALSE(IsShown("ZR2025Button"));
    EXPECT_EQ(Label("Middle/Edition"), "Edition 2025");
}

}  // namespace

namespace {

TEST_F(StartUp, SwitchingTheEditionTwiceBringsEachUpClean) {
    using QBGame::GameAppState;
    const Engine::Edition zr2024 = Engine::Edition::ZR2024;
    const Engine::Edition zr2025 = Engine::Edition::ZR2025;
    StartApp();
    // Home's promotion pop-up would stand over the switch.
    MainSave::SetKAVRINPopupClosedHome(true);
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::Home));
    const Engine::Ref<QBGame::BackButtonManager> stack2025 = QBGame::BackButtonManager::Instance(zr2025);

    GameAppState::ActiveInstance(zr2025)->ChangeAppVersion();
    Choose("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(zr2024, EAppState::Home));
    EXPECT_EQ(GameAppState::ActiveInstance(zr2025), nullptr);
    EXPECT_EQ(GameAppState::ActiveSubFsm(zr2025), nullptr);
    Step(1);
    EXPECT_FALSE(stack2025);

    GameAppState::ActiveInstance(zr2024)->ChangeAppVersion();
    EXPECT_TRUE(WaitUntil([] { return MainSave::AppVersion() == EVersion::Count; }, 2.0));
    Choose("ZR2025Button");
    // Chosen again, an edition starts at its splash screen.
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::SplashScreen));
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::Home));
    EXPECT_EQ(GameAppState::ActiveInstance(zr2024), nullptr);
    EXPECT_EQ(Engine::ActiveEdition(), zr2025);
    int games = 0;
    for (const auto& record : Application().StateStack()) {
        games += dynamic_cast<GameAppState*>(record->State()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(games, 1);
}

}  // namespace
