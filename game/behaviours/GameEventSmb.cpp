/*
 * Raises the event that content binds as `ExitEvent` each time the animator state is left.
 */
#include "game/behaviours/GameEventSmb.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameEventSmb> c_GameEventSmbType;

}  // namespace

void GameEventSmb::Describe(Engine::TypeBuilder<GameEventSmb>& type) {
    type.Field("ExitEvent", &GameEventSmb::m_ExitEvent);
}

void GameEventSmb::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    // Unlike EngineEventSmb, there is no test for a missing event here.
    m_ExitEvent->Raise();
}

}  // namespace Quorvel
