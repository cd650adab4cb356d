#include <gtest/gtest.h>

#include "app/edition/EVersion.h"
#include "app/game/GameAppState.h"
#include "app/game/PlayState.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/states/AppStateKeys.h"
#include "app/template/game/QBGameManager.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "app/ui/BlackFader.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Scenes.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;
using QBGame::EStateExchange;
using QBGame::MainSave;
using QBGame::Gameplay::QBGameManager;
using QBGame::ZR2024::ProgressionSave;
using ZADidaz::AdvancedFSM::FSMState;

// The app has no level of the game template, so these tests bring two: the levels 3 and 4 of their own level sheet,
// each a scene with the template's game manager, and the waiting and end screens' layouts.
constexpr int c_Garden = 3;
constexpr int c_Orchard = 4;

constexpr const char* c_LevelSheet = R"(- {Name: Menu, Contexts: [Game, Debug], Map: MapMenu, Camera: Static}
- {Name: Microphone, Contexts: [Game, Debug], Map: Microphone, Camera: Static}
- {Name: DeviceID, Contexts: [Game, Debug], Map: DeviceID, Camera: Static}
- {Name: Garden, Contexts: [Game, Debug], Map: Garden, Camera: Static}
- {Name: Orchard, Contexts: [Game, Debug], Map: Orchard, Camera: Static}
)";

constexpr const char* c_LevelScene = R"(objects:
  - name: Game
    QBGameManager: {gameCanvas: Tests/GameCanvas}
)";

constexpr const char* c_GameCanvas = R"(name: GameCanvas
Canvas: {}
children:
  - {name: GameUI, RectTransform: {}}
)";

constexpr const char* c_WaitingLayout = R"(extends: Kit/Screen
CanvasGroup: {}
UI_CommonAnimator: {animName: MenuFade, animationTime: 0.3, applyOnChildren: false, useColorAnim: true, useAlphaColorOnly: true, useFetchedAlphaColor: true, colorGradient: ["#FFFFFF00", "#FFFFFFFF"]}
children:
  - name: SettingsButton
    extends: Kit/IconButton
    with: {icon: settings}
    RectTransform: {anchor: top-right, top: 96, right: $margin}
  - name: PlayButton
    extends: Kit/PrimaryButton
    with: {text: Play, icon: play_arrow}
    RectTransform: {anchor: bottom-stretch, height: 156, bottom: 96, left: $margin, right: $margin}
)";

constexpr const char* c_EndLayout = R"(extends: Kit/Screen
CanvasGroup: {}
UI_CommonAnimator: {animName: MenuFade, animationTime: 0.3, applyOnChildren: false, useColorAnim: true, useAlphaColorOnly: true, useFetchedAlphaColor: true, colorGradient: ["#FFFFFF00", "#FFFFFFFF"]}
children:
  - name: Choices
    extends: Kit/Row
    RectTransform: {anchor: bottom-stretch, height: 156, bottom: 96, left: $margin, right: $margin}
    children:
      - {name: WaitButton, extends: Kit/SecondaryButton, with: {text: Again, icon: replay}, LayoutElement: {flexibleWidth: 1}}
      - {name: MenuButton, extends: Kit/PrimaryButton, with: {text: Menu, icon: home}, LayoutElement: {flexibleWidth: 1}}
)";

/// The app with the game template's main menu inside the game scene: every load ends in the waiting screen.
class TemplatePlay : public Testing::AppFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const std::optional<std::filesystem::path> systems = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
        ASSERT_TRUE(systems);
        std::string text = Engine::Files::ReadText(*systems).value();
        const std::string off = "mainMenuInGame: false";
        ASSERT_NE(text.find(off), std::string::npos);
        text.replace(text.find(off), off.size(), "mainMenuInGame: true");
        AddContent("Scenes/CoreSystems.yaml", text);
        AddContent("Common/RapidSheetData/LevelDesign.sheet", c_LevelSheet);
        AddContent("Tests/GameCanvas.yaml", c_GameCanvas);
        AddContent("Scenes/Garden.yaml", c_LevelScene);
        AddContent("Scenes/Orchard.yaml", c_LevelScene);
        AddContent("ZR2025/UI/Menu/WaitingPlay.yaml", c_WaitingLayout);
        AddContent("ZR2024/UI/Menu/ZR2024_WaitingPlay.yaml", "extends: ZR2025/UI/Menu/WaitingPlay\n");
        AddContent("ZR2025/UI/Game/End.yaml", c_EndLayout);
        AddContent("ZR2024/UI/Game/ZR2024_End.yaml", "extends: ZR2025/UI/Game/End\n");
    }

    Engine::Edition Edition() const { return GetParam(); }

    /// Starts the app with the edition already chosen and steps until the waiting screen has settled.
    void StartAtWaitingScreen() {
        AllowNoGameManager();
        StartApp();
        MainSave::SetAppVersion(Edition() == Engine::Edition::ZR2024 ? QBGame::EVersion::ZR2024
                                                                     : QBGame::EVersion::ZR2025);
        MainSave::ForceSave();
        Restart();
        AllowNoGameManager();
        StartApp();
        AwaitWaitingScreen();
    }

    /// The menu map holds no game manager, and the 2024 game manager never registers: the waiting screen then says
    /// that it has no game to start.
    void AllowNoGameManager() { AllowErrors("GameManager.Instance is invalid"); }

    void AwaitWaitingScreen() {
        ASSERT_TRUE(WaitForScreen(Edition(), EAppState::WaitingPlay));
        Settle();
    }

    /// Steps until the black fade has ended and the input, locked two frames beyond it, takes taps again.
    void Settle() {
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 3.0));
        Step(3);
    }

    /// The level selector's choice, then the load that ends in the waiting screen again.
    void ChooseLevel(int level) {
        QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(level);
        ASSERT_TRUE(WaitUntil([&] { return IsTop(Screens(Edition()), AppKey(EGameState::Loading, Edition())); }, 3.0));
        AwaitWaitingScreen();
    }

    void Play() {
        Tap("PlayButton");
        ASSERT_TRUE(WaitForScreen(Edition(), EGameState::Play));
        Settle();
    }

    int LevelToLoad() const {
        return FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, Edition()), -99, false);
    }

    static std::string LoadedMap() { return Engine::Scenes::Active()->Name(); }

    QBGame::PlayState& PlayScreen() {
        auto* play = dynamic_cast<QBGame::PlayState*>(Screens(Edition()).TopState());
        if (!play) {
            throw std::runtime_error("The play state is not on top");
        }
        return *play;
    }
};

class TemplatePlay2025 : public TemplatePlay {};

TEST_P(TemplatePlay2025, TheWaitingScreenPlaysTheChosenLevelThenTheNextAndReturnsToTheMenu) {
    StartAtWaitingScreen();
    EXPECT_EQ(LevelToLoad(), 0);
    EXPECT_EQ(LoadedMap(), "MapMenu");

    ChooseLevel(c_Garden);
    EXPECT_EQ(LevelToLoad(), c_Garden);
    EXPECT_EQ(LoadedMap(), "Garden");
    Engine::Ref<QBGameManager> game = QBGameManager::Instance(Edition());
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsGameWaiting());

    // "Play" starts the game, whose start closes the waiting screen and brings the play state.
    Play();
    EXPECT_FALSE(game->IsGameWaiting());
    EXPECT_EQ(Screens(Edition()).StateStackCount(), 1);

    // A win offers the next level, which loads through the waiting screen again.
    game->OnWin();
    ASSERT_TRUE(WaitFor("NextLevelButton"));
    Wait(0.5);
    Tap("NextLevelButton");
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), c_Orchard);
    EXPECT_EQ(LoadedMap(), "Orchard");
    EXPECT_FALSE(game);

    // A loss offers the way home: the menu map's level.
    Play();
    QBGameManager::Instance(Edition())->OnLose();
    ASSERT_TRUE(WaitFor("HomeButton"));
    Wait(0.5);
    Tap("HomeButton");
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), 0);
    EXPECT_EQ(LoadedMap(), "MapMenu");
}

TEST_P(TemplatePlay2025, TheGamesOtherEndsReloadOrLeaveTheLevel) {
    StartAtWaitingScreen();
    ChooseLevel(c_Garden);
    Play();

    // Editing a video loads the level 10, which this sheet wraps into its loop: the menu map.
    PlayScreen().OnGameEnd(QBGame::Const::EGameEnd::EditVideo);
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), 10);

    ChooseLevel(c_Garden);
    Play();
    QBGameManager::Instance(Edition())->OnBackToMainMenu();
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), 0);
}

INSTANTIATE_TEST_SUITE_P(Edition, TemplatePlay2025, testing::Values(Engine::Edition::ZR2025),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

TEST_P(TemplatePlay, ALevelPastTheListIsRefusedAndNothingLoads) {
    StartAtWaitingScreen();
    ExpectError("MainMenuState.OnLevelSelected() failed, incorrect lvlIdx selected: 5");
    QBGame::UI::LevelSelectorUI::OnLevelSelected().Raise(5);
    Wait(1.0);
    EXPECT_TRUE(IsTop(Screens(Edition()), AppKey(EAppState::WaitingPlay, Edition())));
    EXPECT_EQ(LevelToLoad(), 0);
    EXPECT_EQ(LoadedMap(), "MapMenu");
}

TEST_P(TemplatePlay, TheSettingsPopUpStacksOverTheWaitingScreen) {
    StartAtWaitingScreen();
    Tap("SettingsButton");
    ASSERT_TRUE(WaitForScreen(Edition(), EAppState::Settings));
    EXPECT_EQ(Screens(Edition()).StateStackCount(), 2);
    Wait(0.5);

    Tap("ValidateButton");
    AwaitWaitingScreen();
    EXPECT_EQ(Screens(Edition()).StateStackCount(), 1);
    EXPECT_EQ(LoadedMap(), "MapMenu");
}

TEST_P(TemplatePlay, TheEndScreensMenuReturnsToTheMenuAndItsWaitLeavesItShown) {
    StartAtWaitingScreen();
    ChooseLevel(c_Garden);
    Screens(Edition()).SetState(AppKey(EGameState::End, Edition()));
    ASSERT_TRUE(WaitForScreen(Edition(), EGameState::End));
    Settle();

    // No state serves the key "Wait": the request fails, and the end screen stays rather than leave an empty machine.
    ExpectError("unknown state");
    Tap("WaitButton");
    Wait(1.0);
    EXPECT_TRUE(IsTop(Screens(Edition()), AppKey(EGameState::End, Edition())));
    Settle();

    Tap("MenuButton");
    AwaitWaitingScreen();
    EXPECT_EQ(FSMState::ReadValue<EAppState>(AppKey(EStateExchange::AppState, Edition()), EAppState::Count, false),
              EAppState::MainMenu);
    // The menu's level: the 2024 template's is the one that its progression reached.
    const bool is2024 = Edition() == Engine::Edition::ZR2024;
    EXPECT_EQ(LevelToLoad(), is2024 ? c_Garden : 0);
    EXPECT_EQ(LoadedMap(), is2024 ? "Garden" : "MapMenu");
    EXPECT_TRUE(QBGame::GameAppState::ActiveInstance(Edition()));
}

INSTANTIATE_TEST_SUITE_P(Editions, TemplatePlay, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

class TemplatePlay2024 : public TemplatePlay {};

TEST_P(TemplatePlay2024, TheChosenLevelAndEachWinAreKeptInTheProgression) {
    StartAtWaitingScreen();
    ChooseLevel(c_Garden);
    EXPECT_EQ(ProgressionSave::CurrentLevel(), c_Garden);
    EXPECT_EQ(LoadedMap(), "Garden");
    Tap("PlayButton");
    Wait(1.0);
    EXPECT_TRUE(IsTop(Screens(Edition()), AppKey(EAppState::WaitingPlay, Edition())));

    Screens(Edition()).SetState(AppKey(EGameState::Play, Edition()));
    ASSERT_TRUE(WaitForScreen(Edition(), EGameState::Play));
    Settle();
    PlayScreen().OnGameEnd(QBGame::Const::EGameEnd::Win);
    EXPECT_EQ(ProgressionSave::CurrentLevel(), c_Orchard);
    ASSERT_TRUE(WaitFor("NextLevelButton"));
    Wait(0.5);
    Tap("NextLevelButton");
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), c_Orchard);
    EXPECT_EQ(LoadedMap(), "Orchard");

    // The next start goes on at the level that the progression reached.
    Restart();
    AllowNoGameManager();
    StartApp();
    AwaitWaitingScreen();
    EXPECT_EQ(LevelToLoad(), c_Orchard);
    EXPECT_EQ(LoadedMap(), "Orchard");
}

INSTANTIATE_TEST_SUITE_P(Edition, TemplatePlay2024, testing::Values(Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
