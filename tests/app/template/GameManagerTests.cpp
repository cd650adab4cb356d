/*
 * Checks how QBGameManager starts, waits for, ends and reports a level, with the host's callbacks
 * replaced by lambdas over the fixture's fields. SetCurrentLevel writes Current and CurrentLevel
 * reads it back, while LevelEvent appends to Events, so a test sees the manager's effects in these
 * two fields. MenuInGame is set before Load, so that the manager finds it whenever it asks. Load
 * returns before a frame has run; the start event is expected only after a step or an explicit
 * StartGame.
 */
#include <gtest/gtest.h>

#include "app/template/game/QBGameManager.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/score/ScoreManager.h"
#include "app/template/time/TimeModule.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::EGameEnd;
using QBGame::Gameplay::QBGameManager;

class GameManager : public Testing::EngineFixture {
public:
    GameManager() {
        AddContent("Tests/GameCanvas.yaml", R"(name: GameCanvas
Canvas: {}
children:
  - {name: GameUI, RectTransform: {}}
)");
        // The edition goes into both the scene's path and the component's type prefix: ZR2024
        // gives Scenes/LevelZR2024.yaml with a ZR2024.QBGameManager in it.
        for (const char* edition : {"ZR2025", "ZR2024"}) {
            AddContent(std::string("Scenes/Level") + edition + ".yaml", std::string(R"(objects:
  - {name: Score, ScoreManager: {}}
  - name: Game
    )") + edition + R"(.QBGameManager: {gameCanvas: Tests/GameCanvas, forcedEditorLevelIndex: 2}
)");
        }
        QBGame::TemplateHost& host = QBGame::TemplateHost::Get();
        // Names the level after its index, so the scene's forced index 2 becomes Level2, the name
        // the events carry. The lambdas capture this and must not be called once the fixture is
        // gone.
        host.SetCurrentLevel = [this](Engine::Edition, int index, bool) {
            Current = QBGame::TemplateLevel{"Level" + std::to_string(index), 0};
        };
        host.CurrentLevel = [this](Engine::Edition) { return Current; };
        host.LevelEvent = [this](std::string_view event, std::string_view level, std::string_view) {
            Events.push_back(std::string(event) + " " + std::string(level));
        };
        host.MainMenuInGame = [this] { return MenuInGame; };
    }

    Engine::Ref<QBGameManager> Load(const std::string& edition = "ZR2025") {
        Engine::Scenes::Load("Level" + edition);
        return Engine::FindObjectOfType<QBGameManager>();
    }

    std::optional<QBGame::TemplateLevel> Current;
    std::vector<std::string> Events;
    bool MenuInGame = false;
};

TEST_F(GameManager, StartsAtOnceAndNamesTheLevelOnlyOnceItIsCurrent) {
    // A level is already current when the scene loads. No event may name it: the list stays empty
    // until the first step, and its single entry then names Level2.
    Current = QBGame::TemplateLevel{"Former", 0};
    const auto game = Load();
    EXPECT_FALSE(game->IsGameWaiting());
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(game->GameCanvas()->Name(), "GameCanvas");
    EXPECT_TRUE(game->GameUI());
    Step(1);
    EXPECT_EQ(Events, std::vector<std::string>{"LevelStart Level2"});
    EXPECT_TRUE(QBGame::Gameplay::TimeModule::IsActive());
    EXPECT_EQ(QBGameManager::Instance().Get(), game.Get());
}

TEST_F(GameManager, WaitsForTheMenuAndStartsOnce) {
    MenuInGame = true;
    const auto game = Load();
    int starts = 0;
    game->OnGameStart.Subscribe(nullptr, [&] { ++starts; });
    Step(1);
    EXPECT_TRUE(game->IsGameWaiting());
    // Ends that arrive while the level waits are dropped: GameEnd stays at Count and no event goes
    // out.
    game->OnWin();
    game->OnLose();
    EXPECT_EQ(game->GameEnd(), EGameEnd::Count);
    EXPECT_TRUE(Events.empty());
    game->StartGame();
    game->StartGame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Events, std::vector<std::string>{"LevelStart Level2"});
}

TEST_F(GameManager, OnlyTheFirstEndCounts) {
    const auto game = Load();
    Step(1);
    std::vector<EGameEnd> ends;
    game->OnGameEnd.Subscribe(nullptr, [&](EGameEnd end) { ends.push_back(end); });
    game->OnWin();
    // The win came first, so the loss and the return to the menu add neither a callback nor an
    // event.
    game->OnLose();
    game->OnBackToMainMenu();
    EXPECT_EQ(ends, std::vector{EGameEnd::Win});
    EXPECT_EQ(Events.back(), "LevelComplete Level2");
}

TEST_F(GameManager, AReloadWhileWaitingSkipsTheQuitEvent) {
    MenuInGame = true;
    int reloads = 0;
    QBGame::TemplateHost::Get().ReloadThroughGameState = [&](Engine::Edition) { return ++reloads > 0; };
    const auto game = Load();
    Step(1);
    // A reload is accepted while the level waits, unlike a win or a loss. GameEnd becomes Reload
    // although no start was ever reported.
    game->OnReload();
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(game->GameEnd(), EGameEnd::Reload);
}

TEST_F(GameManager, AHandedOverLevelWinsAndWPerfectsTheScore) {
    // The index handed over by the host goes before the scene's forced index, so the level is
    // Level3 and not Level2.
    QBGame::TemplateHost::Get().LevelToLoad = [](Engine::Edition) { return 3; };
    QBGame::TemplateHost::Get().CanCheatGame = [] { return true; };
    const auto game = Load();
    Step(1);
    EXPECT_EQ(Current->Name, "Level3");
    PressKey(Engine::KeyCode::W);
    Step(1);
    EXPECT_EQ(game->GameEnd(), EGameEnd::Win);
    EXPECT_TRUE(QBGame::Gameplay::ScoreManager::Instance()->FakePerfectScore);
}

TEST_F(GameManager, The2024ManagerNeitherWaitsNorRegisters) {
    // Differs from the scene's forced index 2, so the name in the event tells which of the two was
    // taken.
    QBGame::TemplateHost::Get().ProgressionCurrentLevel = [] { return 5; };
    MenuInGame = true;
    const auto game = Load("ZR2024");
    // The object exists, as Load found it by its type, but Instance for this edition stays empty.
    EXPECT_FALSE(QBGameManager::Instance(Engine::Edition::ZR2024));
    EXPECT_FALSE(game->GameCanvas()->IsActiveAndEnabled());
    Step(1);
    // Not the menu scene, so the saved level is not taken.
    EXPECT_EQ(Events, std::vector<std::string>{"LevelStart Level2"});
}

}  // namespace
