/*
 * Loads a default save from files on disk and checks that it fills the current save without
 * counting as a player's own. The test first shows that loading does nothing without a game
 * manager, then supplies one with a catalogue and a data folder. A final Save must report failure,
 * since no player was loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/storage/Settings.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/screens/stack/GameManager.h"
#include "online/save/GameSaveManagerApp.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class QuietGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<QuietGameManager>& /*type*/) {}
    // Throws so that a scene change during the test shows up as a failure.
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

const Engine::Registered<QuietGameManager> c_QuietGameManagerType;

using DefaultSave = Testing::EngineFixture;

TEST_F(DefaultSave, FillsWhatItsFilesHoldAndIsNeverWrittenOverThePlayersSave) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    auto& store = static_cast<GameSaveManagerApp&>(GameSaveManager::Instance(Engine::Edition::ZR2025));
    store.LoadDefaultSave();  // no catalogue yet: nothing happens
    EXPECT_EQ(GameSaveManager::State(Engine::Edition::ZR2025), SaveState::NotLoaded);

    Engine::Ref<Engine::GameObject> object =
        Build("name: QvGameManager\nQuietGameManager: {CustomizationAssetsDatabase: ZR2025/Avatar/Catalogue}");
    // LoadDefaultSave did nothing before this instance was set, so it has to precede the second
    // call.
    GameManager::SetInstance(object->GetComponent<QuietGameManager>().Get());

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "default-save-test";
    std::filesystem::create_directories(folder / "ZR2025" / "DefaultSave");
    std::ofstream(folder / "ZR2025" / "DefaultSave" / "savecore.json") << R"({"header": {"number": 3}, "xp": 640})";
    // Redirects the data folder for this test only, until the override goes out of scope.
    const Engine::SettingOverride data("folders.data", folder.string());

    int loads = 0;
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Subscribe(nullptr, [&](LoadReturnCode) { ++loads; });
    AllowErrors("does not exist.");
    store.LoadDefaultSave();
    // Only savecore.json was written, so nine lookups miss; the load still succeeds.
    EXPECT_EQ(CountLogged("does not exist."), 9);
    EXPECT_EQ(CurrentSave().saveCore.xp, 640);
    EXPECT_EQ(store.CurrentSaveNumber(), 3U);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameSaveManager::State(Engine::Edition::ZR2025), SaveState::Loaded);
    // The state is Loaded, yet no player owns the data.
    EXPECT_FALSE(store.LoadedPlayer().has_value());

    std::vector<bool> writes;
    GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2025).Subscribe(nullptr, [&](bool ok) {
        writes.push_back(ok);
    });
    ExpectError("PlayfabInstance null");
    store.Save();
    EXPECT_EQ(writes, std::vector<bool>{false});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Quorvel
