#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "online/save/SaveStates.h"

namespace Quorvel {

struct SaveCore;
struct SaveGlobals;

namespace ZR2024 {
struct SaveCore;
struct SaveGlobals;
}  // namespace ZR2024

/// Owns the player's save in memory, tells where loading and saving stand, and announces loads, saves and deletions.
/// One per edition, made on first request as the phone's store (`GameSaveManagerApp`) and kept for the process.
///
/// The current save is the object that records made by id attach themselves to (`CurrentSave()`): the manager
/// reads and replaces it there, so there is only one. `saveGlobalsPlayfab` is the copy read from the backend; after
/// the first successful load both are the same object. Main thread only.
class GameSaveManager {
public:
    using Action = std::function<void()>;

    /// The edition's manager, made on first use.
    static GameSaveManager& Instance(Engine::Edition edition = Engine::CreationEdition());

    explicit GameSaveManager(Engine::Edition edition);
    virtual ~GameSaveManager();
    GameSaveManager(const GameSaveManager&) = delete;
    GameSaveManager& operator=(const GameSaveManager&) = delete;

    Engine::Edition GetEdition() const { return m_Edition; }

    // State of each edition, readable by everyone.
    static SaveState State(Engine::Edition edition);
    static void SetState(Engine::Edition edition, SaveState state);
    /// Kept for subclasses; the base never changes it.
    static SaveState PreviousState(Engine::Edition edition);
    /// `Loaded` or `Saved`: the save in memory is the player's.
    static bool IsLoaded(Engine::Edition edition) { return IsSaveLoaded(State(edition)); }

    // Events of each edition. The 2024 line's handlers take no arguments, so its raises carry `OK`.
    static Engine::Event<LoadReturnCode>& OnGameLoaded(Engine::Edition edition);
    static Engine::Event<SaveReturnCode>& OnGameSaved(Engine::Edition edition);
    static Engine::Event<>& OnSaveDeleted(Engine::Edition edition);
    /// 2024 only: the results that the argument-less events do not carry.
    static Engine::Event<ZR2024::LoadReturnCode>& OnLoadEvent();
    static Engine::Event<ZR2024::SaveReturnCode>& OnSaveEvent();

    // Operations, in slot order.
    virtual void InitQv();
    virtual void UpdateQv() {}
    virtual void NewSave() = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void DisableSave();
    virtual void ApplySave(bool local) = 0;
    virtual void OnLoaded(const std::vector<std::uint8_t>& byteArray, bool readtextfile) = 0;
    virtual void Delete() = 0;
    virtual void DeletePlayfabSave() = 0;
    virtual void ForceLoadSavePlayfab(Action success, Action failure) = 0;

    /// The current save of the 2025 line; throws in a 2024 manager, and the converse.
    SaveGlobals& GetSaveGlobal() const;
    ZR2024::SaveGlobals& GetSaveGlobal2024() const;
    /// Gives the current save a new core section; the save is then no longer the one read from the backend, so
    /// nothing is written until the next load succeeds.
    void SetSaveCore(const SaveCore& core);
    void SetSaveCore(const ZR2024::SaveCore& core);

    /// The core header's save number of the current save.
    std::uint32_t CoreSaveNumber() const;

protected:
    void OnGameLoadedBase(LoadReturnCode ret);
    void OnGameSavedBase(SaveReturnCode ret);
    void OnSaveDeletedBase();
    void OnLoadEventBase(ZR2024::LoadReturnCode ret);
    void OnSaveEventBase(ZR2024::SaveReturnCode ret);

    /// Called whenever the current save stops being the one read from the backend for a player.
    virtual void ForgetBackendOrigin() {}

    Engine::Edition m_Edition;
    std::shared_ptr<SaveGlobals> saveGlobalsPlayfab;
    std::shared_ptr<ZR2024::SaveGlobals> saveGlobalsPlayfab2024;
};

}  // namespace Quorvel
