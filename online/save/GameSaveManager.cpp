/*
 * Keeps the load and save state and the events of each edition outside the manager object, and
 * gives the manager checked access to the current save. The static accessors reach that shared
 * state by edition, so reading a state or subscribing to an event builds no manager. The store
 * derived from this class does the reading and writing, then reports through the protected Base
 * methods, which raise the events and, for 2025, move the state first.
 */
#include "online/save/GameSaveManager.h"

#include <stdexcept>

#include "engine/core/object/ProcessState.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManagerApp.h"

namespace Quorvel {
namespace {

struct ManagerStatics {
    std::unique_ptr<GameSaveManager> instance;
    SaveState saveState = SaveState::NotLoaded;
    SaveState prevsaveState = SaveState::NotLoaded;
    Engine::Event<LoadReturnCode> onGameLoaded;
    Engine::Event<SaveReturnCode> onGameSaved;
    Engine::Event<> onSaveDeleted;
};

// Not split by edition, since only the 2024 line has these result codes.
struct Statics2024 {
    Engine::Event<ZR2024::LoadReturnCode> onLoadEvent;
    Engine::Event<ZR2024::SaveReturnCode> onSaveEvent;
};

ManagerStatics& StaticsOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<ManagerStatics>>()[edition];
}

}  // namespace

GameSaveManager& GameSaveManager::Instance(Engine::Edition edition) {
    std::unique_ptr<GameSaveManager>& instance = StaticsOf(edition).instance;
    if (!instance) {
        // The slot is filled only after the constructor returns, so a constructor that asked for
        // the same edition's instance would find it empty and start building another.
        instance = std::make_unique<GameSaveManagerApp>(edition);
    }
    return *instance;
}

GameSaveManager::GameSaveManager(Engine::Edition edition) : m_Edition(edition) {
    // Only the edition's own pointer is set; the other stays null. The new object is not made
    // current here.
    if (edition == Engine::Edition::ZR2025) {
        saveGlobalsPlayfab = std::make_shared<SaveGlobals>();
    } else {
        saveGlobalsPlayfab2024 = std::make_shared<ZR2024::SaveGlobals>();
    }
}

GameSaveManager::~GameSaveManager() = default;

SaveState GameSaveManager::State(Engine::Edition edition) {
    return StaticsOf(edition).saveState;
}

void GameSaveManager::SetState(Engine::Edition edition, SaveState state) {
    StaticsOf(edition).saveState = state;
}

SaveState GameSaveManager::PreviousState(Engine::Edition edition) {
    return StaticsOf(edition).prevsaveState;
}

Engine::Event<LoadReturnCode>& GameSaveManager::OnGameLoaded(Engine::Edition edition) {
    return StaticsOf(edition).onGameLoaded;
}

Engine::Event<SaveReturnCode>& GameSaveManager::OnGameSaved(Engine::Edition edition) {
    return StaticsOf(edition).onGameSaved;
}

Engine::Event<>& GameSaveManager::OnSaveDeleted(Engine::Edition edition) {
    return StaticsOf(edition).onSaveDeleted;
}

Engine::Event<ZR2024::LoadReturnCode>& GameSaveManager::OnLoadEvent() {
    return Engine::ProcessState<Statics2024>().onLoadEvent;
}

Engine::Event<ZR2024::SaveReturnCode>& GameSaveManager::OnSaveEvent() {
    return Engine::ProcessState<Statics2024>().onSaveEvent;
}

void GameSaveManager::InitQv() {
    SetState(m_Edition, SaveState::NotLoaded);
}

void GameSaveManager::DisableSave() {
    SetState(m_Edition, SaveState::Disabled);
    // Both events are raised directly, load before save, and the state stays Disabled.
    if (m_Edition == Engine::Edition::ZR2024) {
        OnGameLoaded(m_Edition).Raise(LoadReturnCode::OK);
        OnGameSaved(m_Edition).Raise(SaveReturnCode::OK);
        return;
    }
    OnGameSavedBase(SaveReturnCode::DISABLED);
}

SaveGlobals& GameSaveManager::GetSaveGlobal() const {
    if (m_Edition != Engine::Edition::ZR2025) {
        throw std::logic_error("the 2024 save manager holds no 2025 save");
    }
    // A successful load can make another object current, so fetch this reference again instead of
    // keeping it across loads.
    return CurrentSave();
}

ZR2024::SaveGlobals& GameSaveManager::GetSaveGlobal2024() const {
    if (m_Edition != Engine::Edition::ZR2024) {
        throw std::logic_error("the 2025 save manager holds no 2024 save");
    }
    return ZR2024::CurrentSave();
}

void GameSaveManager::SetSaveCore(const SaveCore& core) {
    // In a manager of the other edition this throws before anything changes, so the backend origin
    // is kept too.
    GetSaveGlobal().saveCore = core;
    ForgetBackendOrigin();
}

void GameSaveManager::SetSaveCore(const ZR2024::SaveCore& core) {
    GetSaveGlobal2024().saveCore = core;
    ForgetBackendOrigin();
}

// The store compares this number before and after a load: 7 then 8 announces a loaded game, while
// 7 then 7 normally reports no change.
std::uint32_t GameSaveManager::CoreSaveNumber() const {
    if (m_Edition == Engine::Edition::ZR2024) {
        return GetSaveGlobal2024().saveCore.header.saveNumber;
    }
    return GetSaveGlobal().saveCore.header.number;
}

void GameSaveManager::OnGameLoadedBase(LoadReturnCode ret) {
    if (m_Edition == Engine::Edition::ZR2025) {
        // Set before the raise, so handlers that ask for the state already see Loaded.
        SetState(m_Edition, SaveState::Loaded);
    }
    OnGameLoaded(m_Edition).Raise(ret);
}

void GameSaveManager::OnGameSavedBase(SaveReturnCode ret) {
    if (m_Edition == Engine::Edition::ZR2025) {
        // DISABLED must map to Disabled, or the call from DisableSave would overwrite its own
        // state with Saved, which counts as loaded.
        SetState(m_Edition, ret == SaveReturnCode::DISABLED ? SaveState::Disabled : SaveState::Saved);
    }
    OnGameSaved(m_Edition).Raise(ret);
}

void GameSaveManager::OnSaveDeletedBase() {
    OnSaveDeleted(m_Edition).Raise();
}

void GameSaveManager::OnLoadEventBase(ZR2024::LoadReturnCode ret) {
    OnLoadEvent().Raise(ret);
}

void GameSaveManager::OnSaveEventBase(ZR2024::SaveReturnCode ret) {
    OnSaveEvent().Raise(ret);
}

}  // namespace Quorvel
