/*
 * Spreads a number of raises over frames, one for each Update while the count is above zero.
 */
#include "game/behaviours/GameEventRaiseN.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameEventRaiseN> c_GameEventRaiseNType;

}  // namespace

void GameEventRaiseN::Describe(Engine::TypeBuilder<GameEventRaiseN>& type) {
    type.Field("GameEvent", &GameEventRaiseN::m_GameEvent);
    type.Field("Iteration", &GameEventRaiseN::m_Iteration);
}

void GameEventRaiseN::Update() {
    if (m_Iteration > 0) {
        // The raise comes before the decrement, so a count that a listener sets during it is
        // lowered at once: setting 5 leaves 4.
        Do();
        --m_Iteration;
    }
}

}  // namespace Quorvel
