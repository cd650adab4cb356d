#pragma once

#include <string>

#include "framework/data/Value.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {
class SaveFile;
}

namespace QBGame::ZR2024 {

/// The 2024 template game's local progression: the current level, a table per level, the adverts shown and the
/// collectable inventory, in the save "Progression". The start-up content carries it; it opens the file when it is
/// made and writes it on pause, resume, quit, every scene change and `ForceSave`. Before it exists, every getter
/// answers its fallback and every setter does nothing. Main thread only.
class ProgressionSave : public ZADidaz::QBBehaviour {
public:
    static constexpr const char* c_CurrentLevel = "CL";
    static constexpr const char* c_Levels = "Levels";
    static constexpr const char* c_PlayedInterstitialAds = "PlayedInterstitialAds";
    static constexpr const char* c_CollectableInventory = "CI";

    static void Describe(Engine::TypeBuilder<ProgressionSave>& type);

    /// Null until the component has been made.
    static ZADidaz::SaveFile* File();

    /// -1 without a save file.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    /// The level's table, made empty in the cached levels when missing.
    static ZADidaz::HashtablePtr GetLevel(const std::string& levelName);
    /// Stores the cached levels, except while the developer cheats are on.
    static void SaveLevels();
    /// Empties the levels and brings every key back to its default.
    static void ResetSave();
    /// The collectable inventory as its JSON text; empty without a save file.
    static std::string CollectableInventory();
    static void SetCollectableInventory(const std::string& text);
    static int PlayedInterstitialAds();
    static void SetPlayedInterstitialAds(int count);
    static void ForceSave();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void FinalizeSave();
};

}  // namespace QBGame::ZR2024
