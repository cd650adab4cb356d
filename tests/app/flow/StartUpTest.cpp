#include <gtest/gtest.h>

#include "app/edition/EVersion.h"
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
    void SetUp() override {
        // Home comes with the menus; without them its request is refused.
        AllowErrors("unknown state");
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
}

TEST_F(StartUp, ARelaunchSkipsTheChooser) {
    StartApp();
    ASSERT_TRUE(WaitFor("ZR2025Button"));
    // A tap while the black screen fades is dropped.
    Tap("ZR2025Button");
    EXPECT_FALSE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen, 1.0));
    ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
    Tap("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen));
    MainSave::ForceSave();

    Restart();
    StartApp();
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen));
    EXPECT_FALSE(IsShown("ZR2025Button"));
    EXPECT_EQ(Label("Middle/Edition"), "Edition 2025");
}

}  // namespace
