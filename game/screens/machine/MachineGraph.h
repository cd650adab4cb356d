#pragma once

#include "engine/core/object/Ref.h"
#include "game/screens/machine/MSState.h"
#include "game/screens/machine/MSTransition.h"

namespace Quorvel::ZR2024::MachineGraph {

/// The per-frame step of a state graph, shared by the machine-state screen and pop-up. `Owner` has the fields
/// `currentState` and `currentTransition` and the method `OnTransitionEnd`. While a transition runs it is updated,
/// and with `transitionUpdate` the state too; otherwise the first transition that passes fires: the state stops, the
/// transition starts and the next state is pre-started. Without a firing transition the state is updated.
template <class Owner>
void Step(Owner& owner, bool transitionUpdate) {
    if (owner.currentTransition) {
        owner.currentTransition->UpdateQv();
        // The end may have come in that update, and with it the next state.
        if (transitionUpdate && owner.currentState) {
            owner.currentState->TransitionUpdateQv();
        }
        return;
    }
    if (!owner.currentState) {
        return;
    }
    const Engine::Ref<MSTransition> fired = owner.currentState->GetValidateTransition();
    if (!fired) {
        owner.currentState->UpdateQv();
        return;
    }
    owner.currentTransition = fired;
    fired->OnTransitionEnd.Subscribe(&owner, &Owner::OnTransitionEnd);
    owner.currentState->StopQv();
    fired->StartQv();
    if (const Engine::Ref<MSState> next = fired->NextState()) {
        next->PreStartQv();
    }
}

/// The end of the running transition: the old state is post-stopped, the next becomes current and starts.
template <class Owner>
void EndTransition(Owner& owner) {
    const Engine::Ref<MSTransition> transition = owner.currentTransition;
    if (!transition) {
        return;
    }
    transition->OnTransitionEnd.Unsubscribe(&owner, &Owner::OnTransitionEnd);
    if (owner.currentState) {
        owner.currentState->PostStopQv();
    }
    owner.currentState = transition->NextState();
    transition->StopQv();
    if (owner.currentState) {
        owner.currentState->StartQv();
    }
    owner.currentTransition = nullptr;
}

}  // namespace Quorvel::ZR2024::MachineGraph
