/*
 * Checks how a scene manager announces its level, reloads it and holds its modules, using two
 * small scenes written as text. Loads, reloads and key presses are followed by stepped frames, and
 * the state is read after those. BaseSceneManager keeps its level state statically and by edition,
 * so it can be asked without a manager at hand. TemplateHost's hooks link the manager to the
 * application: a test puts a lambda there, counts the calls and decides the answer.
 */
#include <gtest/gtest.h>

#include "app/template/host/TemplateHost.h"
#include "app/template/scenes/BaseSceneManager.h"
#include "app/template/scenes/MenuManager.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "framework/log/QBLog.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Gameplay::BaseSceneManager;

class SceneManagers : public Testing::EngineFixture {
public:
    SceneManagers() {
        AddContent("Scenes/Level.yaml", R"(objects:
  - name: Manager
    MenuManager: {logsToEnableAsStandaloneScene: [LevelLogs]}
)");
        AddContent("Scenes/Other.yaml", "objects:\n  - {name: Nothing}\n");
    }
};

TEST_F(SceneManagers, TellsTheLevelBeforeTheFirstFrame) {
    int told = 0;
    BaseSceneManager::OnLevelCreated().Subscribe(nullptr, [&] { ++told; });
    Engine::Scenes::Load("Level");
    // Load alone tells nobody. The event comes with the first frame, after the scene's objects
    // exist.
    EXPECT_EQ(told, 0);
    Step(1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(BaseSceneManager::LevelLoaded());
    EXPECT_EQ(BaseSceneManager::Map(), "Level");
    // Without an application it runs on its own, with its log types on.
    EXPECT_TRUE(BaseSceneManager::StandaloneScene());
    EXPECT_TRUE(ZADidaz::QBLog::IsLogTypeEnabled("LevelLogs"));

    // A subscriber that comes late hears nothing and reads LevelLoaded instead.
    int late = 0;
    BaseSceneManager::OnLevelCreated().Subscribe(nullptr, [&] { ++late; });
    Step(2);
    EXPECT_EQ(late, 0);

    Engine::Scenes::Load("Other");
    Step(1);
    // The second scene has no manager, so map name and loaded flag must be cleared and not left
    // over from the first scene.
    EXPECT_FALSE(BaseSceneManager::Map());
    EXPECT_FALSE(BaseSceneManager::LevelLoaded());
    // The editions keep their own state.
    EXPECT_FALSE(BaseSceneManager::LevelLoaded(Engine::Edition::ZR2024));
}

TEST_F(SceneManagers, ReloadsThroughTheGameStatesOrByName) {
    Engine::Scenes::Load("Level");
    Step(1);
    int asked = 0;
    bool hasSubMachine = true;
    QBGame::TemplateHost::Get().ReloadThroughGameState = [&](Engine::Edition) {
        ++asked;
        // The answer decides who reloads: true means the host has taken the reload over, false
        // sends the manager back to loading the scene by name.
        return hasSubMachine;
    };
    const auto before = Engine::FindObjectOfType<QBGame::Gameplay::MenuManager>();
    BaseSceneManager::ReloadScene();
    Step(2);
    EXPECT_EQ(asked, 1);
    // The same object is still there, so the scene was not loaded a second time behind the host's
    // back.
    EXPECT_EQ(Engine::FindObjectOfType<QBGame::Gameplay::MenuManager>().Get(), before.Get());

    hasSubMachine = false;
    BaseSceneManager::ReloadScene();
    Step(2);
    const auto after = Engine::FindObjectOfType<QBGame::Gameplay::MenuManager>();
    // A missing manager would differ from the old one too, so its presence is asserted before the
    // comparison.
    ASSERT_TRUE(after);
    EXPECT_NE(after.Get(), before.Get());
}

TEST_F(SceneManagers, RReloadsOnlyWhileCheatsAreAllowed) {
    Engine::Scenes::Load("Level");
    Step(1);
    int reloads = 0;
    // Counts the call and returns true, so the scene stays loaded and the second press meets the
    // same manager.
    QBGame::TemplateHost::Get().ReloadThroughGameState = [&](Engine::Edition) { return ++reloads > 0; };
    bool cheats = false;
    QBGame::TemplateHost::Get().CanCheatGame = [&] { return cheats; };
    PressKey(Engine::KeyCode::R);
    Step(2);
    EXPECT_EQ(reloads, 0);
    cheats = true;
    PressKey(Engine::KeyCode::R);
    Step(2);
    // One reload, not two: the press made while cheats were off is dropped and not kept for later.
    EXPECT_EQ(reloads, 1);
}

class Pieces : public QBGame::Gameplay::BaseModuleOf<int> {};
class Other : public QBGame::Gameplay::BaseModule {};

TEST_F(SceneManagers, HoldsOneModuleOfEachType) {
    Engine::Scenes::Load("Level");
    const auto manager = Engine::FindObjectOfType<QBGame::Gameplay::MenuManager>();
    EXPECT_FALSE(manager->GetModule<Pieces>());
    const auto pieces = manager->CreateModule<Pieces>();
    EXPECT_EQ(manager->CreateModule<Pieces>(), pieces);
    EXPECT_EQ(manager->GetModule<Pieces>(), pieces);
    EXPECT_FALSE(manager->GetModule<Other>());

    pieces->RegisterComponent(3);
    ExpectError("BaseModule.RegisterComponent() failed - Int32 is already known");
    pieces->RegisterComponent(3);
    pieces->UnregisterComponent(3);
    // One removal empties the list, which shows that the refused second registration added no
    // entry.
    EXPECT_TRUE(pieces->Components().empty());
    ExpectError("BaseModule.RegisterComponent() failed - Int32 is unknown");
    pieces->UnregisterComponent(3);
}

}  // namespace
