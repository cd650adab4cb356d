/*
 * Runs the behaviours of a transition and announces its end. The graph subscribes to the end event
 * before it starts the transition, then updates it each frame until the event comes. Derived kinds
 * change when the end comes by overriding IsFinish.
 */
#include "game/screens/machine/MSTransition.h"

#include "game/screens/machine/MSState.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MSTransition> c_MSTransitionType("ZR2024.Quorvel.MachineState.MSTransition");
const Engine::Registered<MSTBehaviour> c_MSTBehaviourType("ZR2024.Quorvel.MachineState.MSTBehaviour");

template <class Hook>
void Each(const std::vector<Engine::Ref<MSTBehaviour>>& behaviours, Hook hook) {
    // Iterates over a copy, so a behaviour may change the transition's list during the pass
    // without invalidating the loop.
    const std::vector<Engine::Ref<MSTBehaviour>> list = behaviours;
    for (const Engine::Ref<MSTBehaviour>& behaviour : list) {
        if (behaviour) {
            hook(*behaviour);
        }
    }
}

}  // namespace

void MSTBehaviour::Describe(Engine::TypeBuilder<MSTBehaviour>& /*type*/) {}

void MSTransition::Describe(Engine::TypeBuilder<MSTransition>& type) {
    type.Field("nextState", &MSTransition::nextState);
    type.Field("behaviours", &MSTransition::behaviours);
}

void MSTransition::IsFinish() {
    OnTransitionEnd.Raise();
}

void MSTransition::StartQv() {
    Each(behaviours, [](MSTBehaviour& behaviour) { behaviour.StartQv(); });
}

void MSTransition::UpdateQv() {
    Each(behaviours, [](MSTBehaviour& behaviour) { behaviour.UpdateQv(); });
    // Comes last because raising the end lets the graph stop this transition and start the next
    // state within this same call.
    IsFinish();
}

void MSTransition::StopQv() {
    Each(behaviours, [](MSTBehaviour& behaviour) { behaviour.StopQv(); });
}

}  // namespace Quorvel::ZR2024
