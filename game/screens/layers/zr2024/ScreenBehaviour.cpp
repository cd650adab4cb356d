/*
 * Switches a 2024 layer's component on and off, keeps its two flags in line with that, and looks
 * after the UI selection. Pause saves the selected object, resume puts it back, and stop clears
 * the selection. Nothing here checks the current state, so the caller is responsible for the order
 * of the calls.
 */
#include "game/screens/layers/zr2024/ScreenBehaviour.h"

#include "game/screens/layers/LayerMicrophones.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ScreenBehaviour> c_ScreenBehaviour2024Type;

}  // namespace

void ScreenBehaviour::Describe(Engine::TypeBuilder<ScreenBehaviour>& type) {
    type.Field("firstSelected", &ScreenBehaviour::firstSelected);
    type.Field("lastSelected", &ScreenBehaviour::lastSelected);
    type.Field("selectLastOnResume", &ScreenBehaviour::selectLastOnResume);
    type.Field("unselectOnStop", &ScreenBehaviour::unselectOnStop);
    type.Field("isPaused", &ScreenBehaviour::isPaused);
    type.Field("isStarted", &ScreenBehaviour::isStarted);
    type.Field("Priority", &ScreenBehaviour::Priority);
    type.Field("Pausing", &ScreenBehaviour::Pausing);
    type.Field("IsInForeground", &ScreenBehaviour::IsInForeground);
    type.Field("MicrophoneHandlerType", &ScreenBehaviour::MicrophoneHandlerType);
    type.Method("StartScene", &ScreenBehaviour::StartScene);
    type.Method("PauseScene", &ScreenBehaviour::PauseScene);
    type.Method("ResumeScene", &ScreenBehaviour::ResumeScene);
    type.Method("StopScene", &ScreenBehaviour::StopScene);
}

void ScreenBehaviour::OnMicrophoneConnect(const std::shared_ptr<Microphone>& microphone) {
    LayerMicrophones::OnConnect(GetEdition(), MicrophoneHandlerType, microphone);
}

void ScreenBehaviour::OnMicrophoneDisconnect(const std::shared_ptr<Microphone>& microphone) {
    LayerMicrophones::OnDisconnect(GetEdition(), MicrophoneHandlerType, microphone);
}

// The fallback may be null as well, so the callers still test the result.
Engine::Ref<Engine::EventSystem> ScreenBehaviour::LayerEventSystem() const {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->EventSystem()) {
        return manager->EventSystem();
    }
    return Engine::EventSystem::Current();
}

// Clears isPaused too, so starting a paused layer leaves it running, without the selection step of
// ResumeScene.
void ScreenBehaviour::StartScene() {
    SetEnabled(true);
    isPaused = false;
    isStarted = true;
}

// A second pause in a row saves again, so the selection at that moment replaces the earlier one.
// isStarted stays set while paused.
void ScreenBehaviour::PauseScene() {
    if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
        lastSelected = events->CurrentSelectedGameObject();
    }
    SetEnabled(false);
    isPaused = true;
}

void ScreenBehaviour::ResumeScene() {
    // Restores only an object that still exists and is active in the hierarchy; otherwise the
    // current selection stays as it is, and firstSelected is not used instead.
    if (selectLastOnResume && lastSelected && lastSelected->ActiveInHierarchy()) {
        if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
            events->SetSelectedGameObject(lastSelected.Get());
        }
    }
    SetEnabled(true);
    isPaused = false;
}

void ScreenBehaviour::StopScene() {
    // Clears whatever is selected at that moment, whether or not it belongs to this layer.
    // lastSelected is kept, so a later resume could still select it.
    if (unselectOnStop) {
        if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    SetEnabled(false);
    isPaused = false;
    isStarted = false;
}

}  // namespace Quorvel::ZR2024
