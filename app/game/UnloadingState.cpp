/*
 * A pass-through state that finishes on entry and refuses every successor, so it ends through
 * m_IsOver alone.
 */
#include "app/game/UnloadingState.h"

#include "app/game/StateRegistry.h"

namespace QBGame {
namespace {

const StateRegistration c_UnloadingState(EGameState::Unloading, [] { return ZADidaz::MakeQBObject<UnloadingState>(); });

}  // namespace

UnloadingState::UnloadingState() : GameState(AppKey(EGameState::Unloading, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
}

void UnloadingState::Enter() {
    GameState::Enter();
    // Set after the base Enter, as the last step of entry.
    m_IsOver = true;
}

bool UnloadingState::CanMoveTo(FSMState* /*nextState*/) {
    return false;
}

}  // namespace QBGame
