/*
 * Raises the bound event when the animator state is left, and treats a missing event as a content
 * error to be logged.
 */
#include "game/behaviours/EngineEventSmb.h"

#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<EngineEventSmb> c_EngineEventSmbType;

}  // namespace

void EngineEventSmb::Describe(Engine::TypeBuilder<EngineEventSmb>& type) {
    type.Field("engineEvent", &EngineEventSmb::m_EngineEvent);
}

void EngineEventSmb::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (!m_EngineEvent) {
        // The log entry carries the behaviour's name and the object itself, so that the content at
        // fault can be found.
        Engine::Log::Error("engineEvent == null " + Name(), this);
        return;
    }
    m_EngineEvent->Raise();
}

}  // namespace Quorvel
