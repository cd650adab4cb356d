/*
 * Drives a state graph from the screen's own callbacks: pre-awake prepares the first state, each
 * update steps the graph, and pause and resume go to the current state after the base screen has
 * handled them.
 */
#include "game/screens/machine/MachineStateScreen.h"

#include "game/screens/machine/MachineGraph.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MachineStateScreen> c_MachineStateScreenType("ZR2024.Quorvel.MachineStateScreen");

}  // namespace

void MachineStateScreen::Describe(Engine::TypeBuilder<MachineStateScreen>& type) {
    type.Field("firstState", &MachineStateScreen::firstState);
    type.Method("OnTransitionEnd", &MachineStateScreen::OnTransitionEnd);
}

void MachineStateScreen::PreAwake(int callCount) {
    GameScreen::PreAwake(callCount);
    // Later numbered calls must not pre-start the state again.
    if (callCount == 0 && firstState) {
        firstState->PreStartQv();
    }
}

void MachineStateScreen::Update() {
    GameScreen::Update();
    MachineGraph::Step(*this, true);
}

void MachineStateScreen::LateUpdate() {
    GameScreen::LateUpdate();
    // A state gets no late update while a transition runs or when it reports one through
    // GetValidateTransition.
    if (!currentTransition && currentState && !currentState->GetValidateTransition()) {
        currentState->LateUpdateQv();
    }
}

void MachineStateScreen::OnTransitionEnd() {
    // Taken before EndTransition, which moves currentState on: leaving A for B must store A in
    // lastState, not B.
    const Engine::Ref<MSState> leaving = currentState;
    MachineGraph::EndTransition(*this);
    lastState = leaving;
}

void MachineStateScreen::PauseScene() {
    GameScreen::PauseScene();
    if (currentState) {
        currentState->PauseQv();
    }
}

void MachineStateScreen::ResumeScene() {
    GameScreen::ResumeScene();
    if (currentState) {
        currentState->ResumeQv();
    }
}

}  // namespace Quorvel::ZR2024
