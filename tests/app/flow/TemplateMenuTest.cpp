#include <gtest/gtest.h>

#include "app/debug/QBSetup_Context.h"
#include "app/edition/EVersion.h"
#include "app/game/GameAppState.h"
#include "app/game/PlayState.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/states/AppStateKeys.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "app/ui/BlackFader.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/storage/Files.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::EAppState;
using QBGame::EGameState;
using QBGame::EStateExchange;
using QBGame::MainSave;
using ZADidaz::AdvancedFSM::FSMState;

/// Starts the app on the game template's level menu, as the launcher's start state "Game" asks.
class TemplateMenu : public Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const std::optional<std::filesystem::path> systems = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
        ASSERT_TRUE(systems);
        std::string text = Engine::Files::ReadText(*systems).value();
        const std::string splash = "startState: QvSplashScreen";
        ASSERT_NE(text.find(splash), std::string::npos);
        text.replace(text.find(splash), splash.size(), "startState: Game");
        AddContent("Scenes/CoreSystems.yaml", text);
        // The loading state and the template menu both fade in from black; the second finds the fader busy.
        AllowErrors("fader already in use");
    }

    /// Starts the app with the edition already chosen and steps until the level menu has settled.
    void OpenMenu(Engine::Edition edition) {
        StartApp();
        MainSave::SetAppVersion(edition == Engine::Edition::ZR2024 ? QBGame::EVersion::ZR2024
                                                                   : QBGame::EVersion::ZR2025);
        MainSave::ForceSave();
        Restart();
        AllowErrors("fader already in use");
        StartApp();
        ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
        Settle();
    }

    /// Steps until the black fade has ended and the input, locked two frames beyond it, takes taps again.
    void Settle() {
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 3.0));
        Step(3);
    }

    void OpenSettings(Engine::Edition edition) {
        Tap("SettingsButton");
        ASSERT_TRUE(WaitForScreen(edition, EAppState::Settings));
        Wait(0.5);
    }

    /// Chooses the developers' template level, a level that is no scene of the app, in the level menu.
    int OpenTemplateLevel() {
        QBGame::QBSetup_Context::SetCurrentLevelContext(QBGame::ELevelContext::Debug);
        const int level = QBGame::LevelDesignRSD::LevelCount() - 2;
        EXPECT_EQ(QBGame::LevelDesignRSD::GetLevel(level, false)->Map, "TemplateLevel");
        QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(level);
        return level;
    }

    int LevelToLoad(Engine::Edition edition) {
        return FSMState::ReadValue<int>(QBGame::AppKey(EStateExchange::LevelToLoad, edition), -99, false);
    }
};

TEST_F(TemplateMenu, TheSettingsPopUpStacksOverTheMenuAndKeepsItsSwitches) {
    const Engine::Edition edition = Engine::Edition::ZR2025;
    OpenMenu(edition);
    OpenSettings(edition);
    // The menu stays entered underneath.
    EXPECT_EQ(Screens(edition).StateStackCount(), 2);

    Tap("SoundToggle");
    Tap("VibrateToggle");
    EXPECT_TRUE(MainSave::NoSound());
    EXPECT_TRUE(MainSave::NoVibration());

    Tap("Settings/ValidateButton");
    ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
    Settle();
    OpenSettings(edition);
    EXPECT_FALSE(Get<Engine::Toggle>("SoundToggle")->IsOn());
    EXPECT_FALSE(Get<Engine::Toggle>("VibrateToggle")->IsOn());
}

TEST_F(TemplateMenu, TheResetOfEachEditionReloadsTheMenuAndOnly2024ClearsItsProgression) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        SCOPED_TRACE(std::string(Engine::EditionName(edition)));
        OpenMenu(edition);
        QBGame::ZR2024::ProgressionSave::SetCurrentLevel(2);
        QBGame::LevelDesignRSD::SetCurrentLevel(2, false);
        OpenSettings(edition);

        Tap("ResetSaveButton");
        Wait(0.5);
        Tap("text:Yes");
        EXPECT_EQ(LevelToLoad(edition), -1);
        ASSERT_TRUE(
            WaitUntil([&] { return IsTop(Screens(edition), QBGame::AppKey(EGameState::Loading, edition)); }, 3.0));
        ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
        const bool is2024 = edition == Engine::Edition::ZR2024;
        EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(), is2024 ? 0 : 2);
        EXPECT_EQ(QBGame::LevelDesignRSD::CurrentLevelIdx(), is2024 ? 0 : 2);
        Restart();
    }
}

TEST_F(TemplateMenu, ALevelOfTheTemplatePlaysAndItsControlsReloadOrLeaveIt) {
    const Engine::Edition edition = Engine::Edition::ZR2024;
    OpenMenu(edition);
    const int level = OpenTemplateLevel();
    ASSERT_TRUE(WaitForScreen(edition, EGameState::Play));
    Settle();
    EXPECT_TRUE(IsShown("PauseButton"));

    Tap("ReloadButton");
    ASSERT_TRUE(WaitUntil([&] { return IsTop(Screens(edition), QBGame::AppKey(EGameState::Loading, edition)); }, 3.0));
    ASSERT_TRUE(WaitForScreen(edition, EGameState::Play));
    EXPECT_EQ(LevelToLoad(edition), level);
    Settle();

    // A win moves the 2024 progression on and keeps it at once, before the pop-up offers the next level.
    auto* play = dynamic_cast<QBGame::PlayState*>(Screens(edition).TopState());
    ASSERT_NE(play, nullptr);
    play->OnGameEnd(QBGame::Const::EGameEnd::Win);
    EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(), level + 1);
    Wait(1.0);
    EXPECT_TRUE(IsShown("StarsArea"));
    Restart();
    AllowErrors("fader already in use");
    StartApp();
    ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
    EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(), level + 1);
}

TEST_F(TemplateMenu, TheWayOutOfALevelReturnsToTheMenuMap) {
    const Engine::Edition edition = Engine::Edition::ZR2025;
    OpenMenu(edition);
    OpenTemplateLevel();
    ASSERT_TRUE(WaitForScreen(edition, EGameState::Play));
    Settle();

    Tap("ExitButton");
    ASSERT_TRUE(WaitForScreen(edition, EAppState::MainMenu));
    EXPECT_EQ(LevelToLoad(edition), -1);
    Settle();

    // The menu's own play button goes on to the companion's splash screen.
    Tap("PlayButton");
    EXPECT_TRUE(WaitForScreen(edition, EAppState::SplashScreen));
}

}  // namespace
