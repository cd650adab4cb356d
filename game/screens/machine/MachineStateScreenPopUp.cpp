/*
 * Runs a state graph inside a pop-up by forwarding its lifecycle: creation pre-starts the first
 * state, each start makes it current and starts it, and updates then step the graph through
 * MachineGraph.
 */
#include "game/screens/machine/MachineStateScreenPopUp.h"

#include "game/screens/machine/MachineGraph.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MachineStateScreenPopUp> c_MachineStateScreenPopUpType("ZR2024.MachineStateScreenPopUp");

}  // namespace

void MachineStateScreenPopUp::Describe(Engine::TypeBuilder<MachineStateScreenPopUp>& type) {
    type.Field("firstState", &MachineStateScreenPopUp::firstState);
    type.Method("OnTransitionEnd", &MachineStateScreenPopUp::OnTransitionEnd);
}

void MachineStateScreenPopUp::Awake() {
    PopUp::Awake();
    if (firstState) {
        firstState->PreStartQv();
    }
}

void MachineStateScreenPopUp::StartScene() {
    PopUp::StartScene();
    // A restarted pop-up goes back to the first state, whichever state it had reached before.
    currentState = firstState;
    if (currentState) {
        currentState->StartQv();
    }
}

void MachineStateScreenPopUp::Update() {
    PopUp::Update();
    // The screen passes true here; with false, a running transition leaves its state without
    // updates.
    MachineGraph::Step(*this, false);
}

void MachineStateScreenPopUp::OnTransitionEnd() {
    MachineGraph::EndTransition(*this);
}

void MachineStateScreenPopUp::PauseScene() {
    PopUp::PauseScene();
    if (currentState) {
        currentState->PauseQv();
    }
}

void MachineStateScreenPopUp::ResumeScene() {
    PopUp::ResumeScene();
    if (currentState) {
        currentState->ResumeQv();
    }
}

}  // namespace Quorvel::ZR2024
