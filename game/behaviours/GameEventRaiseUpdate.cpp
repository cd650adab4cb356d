/*
 * Registers the behaviour and exposes to content, as `GameEventUpdate`, the event that its
 * per-frame Update raises.
 */
#include "game/behaviours/GameEventRaiseUpdate.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameEventRaiseUpdate> c_GameEventRaiseUpdateType;

}  // namespace

void GameEventRaiseUpdate::Describe(Engine::TypeBuilder<GameEventRaiseUpdate>& type) {
    type.Field("GameEventUpdate", &GameEventRaiseUpdate::m_GameEventUpdate);
}

}  // namespace Quorvel
