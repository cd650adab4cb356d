/*
 * Registers the job and exposes its event to content under `GameEvent`; destruction raises that
 * event by way of `Do`.
 */
#include "game/behaviours/GameEventRaiseOnDestroy.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameEventRaiseOnDestroy> c_GameEventRaiseOnDestroyType;

}  // namespace

void GameEventRaiseOnDestroy::Describe(Engine::TypeBuilder<GameEventRaiseOnDestroy>& type) {
    type.Field("GameEvent", &GameEventRaiseOnDestroy::m_GameEvent);
}

}  // namespace Quorvel
