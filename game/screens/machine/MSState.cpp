/*
 * Passes each hook of a state on to its behaviours in list order and keeps the flag that tells
 * whether the state runs. The graph's usual order is pre-start, start, updates, stop and
 * post-stop; the pre-start and the post-stop fall within a transition, while the flag is off. The
 * state also picks the transition that leads out of it.
 */
#include "game/screens/machine/MSState.h"

#include <algorithm>

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MSState> c_MSStateType("ZR2024.Quorvel.MachineState.MSState");
const Engine::Registered<MSFirstState> c_MSFirstStateType("ZR2024.MSFirstState");

}  // namespace

void MSState::Describe(Engine::TypeBuilder<MSState>& type) {
    type.Field("transitions", &MSState::transitions);
    type.Field("behaviours", &MSState::behaviours);
}

template <class Hook>
void MSState::Each(Hook hook) {
    // A copy, so that a behaviour may change the list while it runs.
    const std::vector<Engine::Ref<MSSBehaviour>> list = behaviours;
    for (const Engine::Ref<MSSBehaviour>& behaviour : list) {
        // Tested just before each call, so a behaviour that an earlier one destroyed in the same
        // pass is skipped. One added during the pass waits for the next hook.
        if (behaviour) {
            hook(*behaviour);
        }
    }
}

void MSState::InitQv() {
    Each([](MSSBehaviour& behaviour) { behaviour.InitQv(); });
}

void MSState::PreStartQv() {
    m_IsStarted = false;
    Each([](MSSBehaviour& behaviour) { behaviour.PreStartQv(); });
}

void MSState::StartQv() {
    // Set before the behaviours run, so that one which asks the state during its own start already
    // sees it as started.
    m_IsStarted = true;
    Each([](MSSBehaviour& behaviour) { behaviour.StartQv(); });
}

void MSState::UpdateQv() {
    if (m_IsStarted) {
        Each([](MSSBehaviour& behaviour) { behaviour.UpdateQv(); });
    }
}

void MSState::LateUpdateQv() {
    if (m_IsStarted) {
        Each([](MSSBehaviour& behaviour) { behaviour.LateUpdateQv(); });
    }
}

void MSState::TransitionUpdateQv() {
    // No test of the flag here: the graph has stopped the state before the transition starts, so
    // the flag is normally off by now.
    Each([](MSSBehaviour& behaviour) { behaviour.TransitionUpdateQv(); });
}

void MSState::StopQv() {
    m_IsStarted = false;
    Each([](MSSBehaviour& behaviour) { behaviour.StopQv(); });
}

void MSState::PostStopQv() {
    // A state that was started again after its stop, as ResumeQv can do, gets no post-stop.
    if (!m_IsStarted) {
        Each([](MSSBehaviour& behaviour) { behaviour.PostStopQv(); });
    }
}

void MSState::PauseQv() {
    Each([](MSSBehaviour& behaviour) { behaviour.PauseQv(); });
}

void MSState::ResumeQv() {
    // A state resumed before it was started is started first, so its behaviours get StartQv ahead
    // of ResumeQv.
    if (!m_IsStarted) {
        StartQv();
    }
    Each([](MSSBehaviour& behaviour) { behaviour.ResumeQv(); });
}

void MSState::ResetFirstSelected() {
    Each([](MSSBehaviour& behaviour) { behaviour.ResetFirstSelected(); });
}

Engine::Ref<MSTransition> MSState::GetValidateTransition() {
    const std::vector<Engine::Ref<MSTransition>> list = transitions;
    for (const Engine::Ref<MSTransition>& transition : list) {
        // The search ends at the first that passes. Tests can have effects, such as playing a
        // sound, so those later in the list must not run once one has fired.
        if (transition && transition->TestIf()) {
            return transition;
        }
    }
    return nullptr;
}

bool MSState::ContainsBehaviourOfType(const Engine::TypeInfo& kind) const {
    return std::ranges::any_of(behaviours, [&kind](const Engine::Ref<MSSBehaviour>& behaviour) {
        return behaviour && behaviour->GetType().IsA(kind);
    });
}

}  // namespace Quorvel::ZR2024
