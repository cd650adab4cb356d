/*
 * Subscribes to the edition's load event only while the save is still to arrive, and drops the
 * subscription after the first event or on disable, so that enabling again does not stack
 * handlers.
 */
#include "online/save/LinkerSave.h"

#include "engine/core/reflection/TypeOf.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel {

void LinkerSave::Describe(Engine::TypeBuilder<LinkerSave>& /*type*/) {}

void LinkerSave::OnEnable() {
    const SaveState state = GameSaveManager::State(GetEdition());
    if (state == SaveState::NotLoaded || state == SaveState::Loading) {
        GameSaveManager::OnGameLoaded(GetEdition()).Subscribe(this, &LinkerSave::OnGameLoaded);
    }
    UpdateLinks();
}

void LinkerSave::OnDisable() {
    GameSaveManager::OnGameLoaded(GetEdition()).UnsubscribeAll(this);
}

void LinkerSave::OnGameLoaded(LoadReturnCode /*ret*/) {
    UpdateLinks();
    GameSaveManager::OnGameLoaded(GetEdition()).UnsubscribeAll(this);
}

}  // namespace Quorvel
