/*
 * Raises the bound event on entry to the animator state; a missing event is an accepted setup here
 * and is passed over without a log entry.
 */
#include "game/behaviours/ButtonHoveredSmb.h"

namespace Quorvel {
namespace {

const Engine::Registered<ButtonHoveredSmb> c_ButtonHoveredSmbType;

}  // namespace

void ButtonHoveredSmb::Describe(Engine::TypeBuilder<ButtonHoveredSmb>& type) {
    type.Field("engineEvent", &ButtonHoveredSmb::m_EngineEvent);
}

void ButtonHoveredSmb::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (m_EngineEvent) {
        m_EngineEvent->Raise();
    }
}

}  // namespace Quorvel
