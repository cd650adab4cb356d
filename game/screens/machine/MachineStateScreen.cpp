#include "game/screens/machine/MachineStateScreen.h"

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
    if (callCount == 0 && firstState) {
        firstState->PreStartQv();
    }
}

void MachineStateScreen::Update() {
    GameScreen::Update();
    if (currentTransition) {
        currentTransition->UpdateQv();
        // The end may have come in that update, and with it the next state.
        if (currentState) {
            currentState->TransitionUpdateQv();
        }
        return;
    }
    if (!currentState) {
        return;
    }
    const Engine::Ref<MSTransition> fired = currentState->GetValidateTransition();
    if (!fired) {
        currentState->UpdateQv();
        return;
    }
    currentTransition = fired;
    fired->OnTransitionEnd.Subscribe(this, &MachineStateScreen::OnTransitionEnd);
    currentState->StopQv();
    fired->StartQv();
    if (const Engine::Ref<MSState> next = fired->NextState()) {
        next->PreStartQv();
    }
}

void MachineStateScreen::LateUpdate() {
    GameScreen::LateUpdate();
    if (!currentTransition && currentState && !currentState->GetValidateTransition()) {
        currentState->LateUpdateQv();
    }
}

void MachineStateScreen::OnTransitionEnd() {
    const Engine::Ref<MSTransition> transition = currentTransition;
    if (!transition) {
        return;
    }
    transition->OnTransitionEnd.Unsubscribe(this, &MachineStateScreen::OnTransitionEnd);
    if (currentState) {
        currentState->PostStopQv();
    }
    currentState = transition->NextState();
    transition->StopQv();
    if (currentState) {
        currentState->StartQv();
    }
    currentTransition = nullptr;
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
