/*
 * Registers the job and exposes its event to content under `GameEvent`; disabling raises that
 * event by way of `Do`.
 */
#include "game/behaviours/GameEventRaiseOnDisable.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameEventRaiseOnDisable> c_GameEventRaiseOnDisableType;

}  // namespace

void GameEventRaiseOnDisable::Describe(Engine::TypeBuilder<GameEventRaiseOnDisable>& type) {
    type.Field("GameEvent", &GameEventRaiseOnDisable::m_GameEvent);
}

}  // namespace Quorvel
