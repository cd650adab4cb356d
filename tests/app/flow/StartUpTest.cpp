/*
 * Runs the app from its start-up scene and checks how it picks an edition, remembers it across a
 * relaunch and replaces it by a switch. The later tests look at the machinery behind this: the
 * states registered for each edition, the values that states leave for one another, and the game
 * template's menus, reached by changing a setting in the systems scene. Saved values decide the
 * path taken, so tests that need a prepared save start the app, write and force the save, restart,
 * and start again.
 */
#include <gtest/gtest.h>

#include "app/backstack/BackButtonManager.h"
#include "app/edition/EVersion.h"
#include "app/game/GameAppState.h"
#include "app/game/LoadingState.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/states/AppStateKeys.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "app/ui/BlackFader.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/storage/Files.h"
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
    // Count in the save means that no edition has been chosen yet.
    EXPECT_EQ(MainSave::AppVersion(), EVersion::Count);

    Tap("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2024, EAppState::SplashScreen));
    EXPECT_EQ(Main::Version(), EVersion::ZR2024);
    // The choice is in the save as soon as the splash screen shows, which is what a relaunch
    // relies on.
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
    // This wait is meant to run out: half a second without the splash screen shows that the early
    // tap was lost. The chooser is still there for the second tap.
    EXPECT_FALSE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen, 0.5));
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::SplashScreen));
    // The save is forced out before the restart, so the next start can read the edition from it.
    MainSave::ForceSave();

    Restart();
    StartApp();
    // Nothing is tapped after this start, so the splash screen can only come from the saved
    // edition.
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
    // Held across the switch to show that the old edition's object is really destroyed, and not
    // merely absent from the lookup.
    const Engine::Ref<QBGame::BackButtonManager> stack2025 = QBGame::BackButtonManager::Instance(zr2025);
    ASSERT_TRUE(QBGame::BottomMenuUI::Instance(zr2025));

    GameAppState::ActiveInstance(zr2025)->ChangeAppVersion();
    Choose("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(zr2024, EAppState::Home));
    EXPECT_EQ(GameAppState::ActiveInstance(zr2025), nullptr);
    EXPECT_EQ(GameAppState::ActiveSubFsm(zr2025), nullptr);
    // Gives the old edition's objects a frame to go before the checks on them.
    Step(1);
    EXPECT_FALSE(stack2025);
    EXPECT_FALSE(QBGame::BottomMenuUI::Instance(zr2025));

    GameAppState::ActiveInstance(zr2024)->ChangeAppVersion();
    // A switch puts the saved edition back to Count, the same value as on a fresh install, and the
    // chooser appears again.
    EXPECT_TRUE(WaitUntil([] { return MainSave::AppVersion() == EVersion::Count; }, 2.0));
    Choose("ZR2025Button");
    // Chosen again, an edition starts at its splash screen.
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::SplashScreen));
    ASSERT_TRUE(WaitForScreen(zr2025, EAppState::Home));
    EXPECT_TRUE(QBGame::BottomMenuUI::Instance(zr2025));
    EXPECT_EQ(GameAppState::ActiveInstance(zr2024), nullptr);
    EXPECT_EQ(Engine::ActiveEdition(), zr2025);
    int games = 0;
    // Three games have been entered by now: 2025, 2024 and 2025 again. One left behind by a switch
    // would make this count 2 or more.
    for (const auto& record : Application().StateStack()) {
        games += dynamic_cast<GameAppState*>(record->State()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(games, 1);
}

}  // namespace

namespace {

using QBGame::AppKey;
using QBGame::EStateExchange;
using ZADidaz::AdvancedFSM::FSMState;

TEST_F(StartUp, EachEditionsScreenMachineHoldsItsThirtyTwoStates) {
    using QBGame::GameAppState;
    StartApp();
    MainSave::SetKAVRINPopupClosedHome(true);
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        Choose(edition == Engine::Edition::ZR2024 ? "ZR2024Button" : "ZR2025Button");
        ASSERT_TRUE(WaitForScreen(edition, EAppState::Home));
        ASSERT_EQ(GameAppState::SubFsmStateKeys().size(), 32u);
        // The shared list holds plain keys, so each is converted to the edition's own key before
        // the lookup.
        for (const ZADidaz::ReferenceKey& key : GameAppState::SubFsmStateKeys()) {
            const FSMState* state = Screens(edition).GetState(ZADidaz::EditionKey(key, edition));
            ASSERT_NE(state, nullptr) << key.ToString();
            EXPECT_EQ(state->GetEdition(), edition) << key.ToString();
        }
        // The loop above proves that no listed state is missing; this count proves that the
        // machine holds no others.
        EXPECT_EQ(Screens(edition).States().size(), 32u);
        // Only the first pass switches, to bring the chooser back for 2024. The second pass is the
        // last and needs no way out.
        if (edition == Engine::Edition::ZR2025) {
            GameAppState::ActiveInstance(edition)->ChangeAppVersion();
        }
    }
}

TEST_F(StartUp, TheScreenThatTheEndLeftIsRequestedOnceAndForgotten) {
    using QBGame::GameAppState;
    const Engine::Edition edition = Engine::Edition::ZR2025;
    StartApp();
    MainSave::SetKAVRINPopupClosedHome(true);
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(edition, EAppState::Home));
    GameAppState& game = *GameAppState::ActiveInstance(edition);
    const ZADidaz::ReferenceKey key = AppKey(EStateExchange::AppState, edition);

    // With no screen left behind, the call returns false and requests nothing.
    EXPECT_FALSE(game.ReadAppState(EStateExchange::AppState, EAppState::Count, true));
    // The default here is Home, so getting Count shows that the value is really stored as Count.
    // Had it been removed, the read would have given Home.
    EXPECT_EQ(FSMState::ReadValue<EAppState>(key, EAppState::Home, false), EAppState::Count);

    FSMState::WriteValue(key, EAppState::TestApp);
    // The stored TestApp is now found, requested as the application's next state and reset in the
    // same call.
    EXPECT_TRUE(game.ReadAppState(EStateExchange::AppState, EAppState::Count, true));
    EXPECT_TRUE(Application().IsNextState(AppKey(EAppState::TestApp, edition)));
    // The request is withdrawn before a frame runs, so the app never enters that state. The next
    // read then returns false, as the value was used up.
    Application().RemoveState(AppKey(EAppState::TestApp, edition));
    EXPECT_FALSE(game.ReadAppState(EStateExchange::AppState, EAppState::Count, true));
}

TEST_F(StartUp, The2024TemplateGoesOnAtTheLevelItsProgressionReached) {
    const Engine::Edition edition = Engine::Edition::ZR2024;
    // The real scene is read and one setting changed in its text, so the rest of the scene stays
    // as the app has it.
    const std::optional<std::filesystem::path> systems = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
    ASSERT_TRUE(systems);
    std::string text = Engine::Files::ReadText(*systems).value();
    const std::string off = "mainMenuInGame: false";
    // Stops the test if the setting's wording has changed; replacing at a position that was not
    // found would throw.
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "mainMenuInGame: true");
    AddContent("Scenes/CoreSystems.yaml", text);
    // This start only serves to write the save: the edition, so that the chooser is skipped, and
    // level 2 as the progression to resume from.
    StartApp();
    MainSave::SetAppVersion(EVersion::ZR2024);
    MainSave::ForceSave();
    QBGame::ZR2024::ProgressionSave::SetCurrentLevel(2);
    QBGame::ZR2024::ProgressionSave::ForceSave();
    Restart();

    // The template's waiting screen comes without a layout, and without the template's game manager.
    AllowErrors("ZR2024_WaitingPlay");
    AllowErrors("GameManager.Instance is invalid");
    StartApp();
    ASSERT_TRUE(WaitForScreen(edition, EAppState::WaitingPlay));
    // The default of -1 would show up if nobody had written the value. Reading 2 means the
    // progression's level was handed on as the level to load.
    EXPECT_EQ(FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, edition), -1, false), 2);

    // The level selector's choice is the level to load and the progression's level.
    Wait(1.0);
    // Raising the event takes the place of a tap in the level selector. Level 1 differs from the 2
    // already stored, so both checks below can tell that it was taken over.
    QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(1);
    EXPECT_EQ(FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, edition), -1, false), 1);
    EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(), 1);
}

TEST_F(StartUp, TheTemplatesLevelMenuLoadsTheLevelThatTheSelectorChose) {
    const std::optional<std::filesystem::path> systems = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
    ASSERT_TRUE(systems);
    std::string text = Engine::Files::ReadText(*systems).value();
    const std::string splash = "startState: QvSplashScreen";
    // As with any edit of the scene's text, a missing setting must stop the test before the
    // replacement.
    ASSERT_NE(text.find(splash), std::string::npos);
    text.replace(text.find(splash), splash.size(), "startState: Game");
    AddContent("Scenes/CoreSystems.yaml", text);
    // The loading state and the template menu both fade in from black; the second finds the fader busy.
    AllowErrors("fader already in use");
    StartApp();
    Choose("ZR2025Button");
    const Engine::Edition edition = Engine::Edition::ZR2025;
    // With Game as the start state, the edition opens on the template's level menu instead of its
    // splash screen.
    ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
    Wait(1.0);

    // The error is announced before the event that causes it. Index 99 has no level and is
    // refused, and the menu stays in place to accept the 2 that follows.
    ExpectError("MainMenuState.OnLevelSelected() failed, incorrect lvlIdx selected: 99");
    QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(99);
    QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(2);
    // Level 2 has a scene that brings the device screen, so reaching it shows that the second
    // choice was loaded.
    EXPECT_TRUE(WaitForScreen(edition, EAppState::DeviceID));
}

}  // namespace
