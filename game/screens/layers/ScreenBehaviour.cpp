/*
 * Moves a layer between stopped, running and paused, and keeps its flags, its enabled state and
 * the shared canvas in step. StartScene checks the state and leaves the work to StartSceneImpl;
 * the other transitions check and act in one method. Canvas and input requests go out through
 * LayerHooks for the layer's own edition, and the selection is reached through the stack's event
 * system. The per-frame methods read the same two flags to decide whether subclasses get their
 * update.
 */
#include "game/screens/layers/ScreenBehaviour.h"

#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/layers/LayerMicrophones.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ScreenBehaviour> c_ScreenBehaviourType("Quorvel.ScreenBehaviour");

}  // namespace

// Three members are registered without their m_ prefix, so renaming such a member need not change
// its registered name.
void ScreenBehaviour::Describe(Engine::TypeBuilder<ScreenBehaviour>& type) {
    type.Field("isPaused", &ScreenBehaviour::isPaused);
    type.Field("isStarted", &ScreenBehaviour::isStarted);
    type.Field("firstSelected", &ScreenBehaviour::firstSelected);
    type.Field("lastSelected", &ScreenBehaviour::lastSelected);
    type.Field("selectLastOnResume", &ScreenBehaviour::selectLastOnResume);
    type.Field("unselectOnStop", &ScreenBehaviour::unselectOnStop);
    type.Field("Priority", &ScreenBehaviour::Priority);
    type.Field("Pausing", &ScreenBehaviour::Pausing);
    type.Field("ControlInputs", &ScreenBehaviour::ControlInputs);
    type.Field("ReplaceTitle", &ScreenBehaviour::m_ReplaceTitle);
    type.Field("AllowMainUserUI", &ScreenBehaviour::m_AllowMainUserUI);
    type.Field("ControlCanvasUIAlpha", &ScreenBehaviour::m_ControlCanvasUIAlpha);
    type.Field("MicrophoneHandlerType", &ScreenBehaviour::MicrophoneHandlerType);
    type.Field("ScreenTitle", &ScreenBehaviour::ScreenTitle);
    type.Method("StartScene", &ScreenBehaviour::StartScene);
    type.Method("PauseScene", &ScreenBehaviour::PauseScene);
    type.Method("ResumeScene", &ScreenBehaviour::ResumeScene);
    type.Method("StopScene", &ScreenBehaviour::StopScene);
}

bool ScreenBehaviour::Active() const {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->ActiveLayer().Get() == this;
}

// Null without a stack or before it has an event system, so the callers test the result.
Engine::Ref<Engine::EventSystem> ScreenBehaviour::LayerEventSystem() const {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->EventSystem() : nullptr;
}

std::string ScreenBehaviour::KindWord() const {
    return dynamic_cast<const GameScreen*>(this) != nullptr ? "GameScreen" : "PopUp";
}

// Asks the virtual getter, not the field, so an override decides. When it says yes, ScreenTitle is
// sent even if it is empty.
void ScreenBehaviour::ShowCanvas() const {
    std::optional<std::string> title;
    if (ReplaceTitle()) {
        title = ScreenTitle;
    }
    LayerHooks::CallCanvasAlpha(GetEdition(), 1.0f, title);
}

// The guard sits only here: calling StartSceneImpl directly repeats the whole start, the canvas
// call included.
void ScreenBehaviour::StartScene() {
    if (isStarted) {
        return;
    }
    StartSceneImpl();
}

void ScreenBehaviour::OnMicrophoneConnect(const std::shared_ptr<Microphone>& microphone) {
    LayerMicrophones::OnConnect(GetEdition(), MicrophoneHandlerType, microphone);
}

void ScreenBehaviour::OnMicrophoneDisconnect(const std::shared_ptr<Microphone>& microphone) {
    LayerMicrophones::OnDisconnect(GetEdition(), MicrophoneHandlerType, microphone);
}

void ScreenBehaviour::StartSceneImpl() {
    if (ControlCanvasUIAlpha()) {
        ShowCanvas();
    }
    SetEnabled(true);
    isPaused = false;
    isStarted = true;
}

// Pausing twice is ignored, so the second call cannot overwrite the saved selection.
void ScreenBehaviour::PauseScene() {
    if (!isStarted || isPaused) {
        return;
    }
    // Without an event system lastSelected keeps its earlier value.
    if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
        lastSelected = events->CurrentSelectedGameObject();
    }
    SetEnabled(false);
    isPaused = true;
    // Asked for whatever ControlInputs says; that flag matters only in StopScene. ResumeScene
    // itself does not lift the block.
    LayerHooks::CallBlockInput(GetEdition(), true,
                               "[ScreenBehaviour - PauseScene - " + KindWord() + "] " + GetGameObject()->Name());
}

void ScreenBehaviour::ResumeScene() {
    if (!isPaused || !isStarted) {
        return;
    }
    // Runs while the layer is still disabled and IsPaused() still returns true, so overrides see
    // the paused state.
    ResumeHelpers();
    if (ControlCanvasUIAlpha()) {
        ShowCanvas();
    }
    SetEnabled(true);
    isPaused = false;
}

// Looks only at isStarted, so a paused layer can be stopped without being resumed first.
void ScreenBehaviour::StopScene() {
    if (!isStarted) {
        return;
    }
    if (ControlCanvasUIAlpha()) {
        LayerHooks::CallCanvasAlpha(GetEdition(), 0.0f, std::nullopt);
    }
    if (ControlInputs) {
        LayerHooks::CallBlockInput(GetEdition(), true,
                                   "[ScreenBehaviour - StopScene - " + KindWord() + "] " + GetGameObject()->Name());
    }
    if (unselectOnStop) {
        if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    // Both flags are cleared, so a layer stopped while paused can start again and is not taken for
    // a paused one.
    SetEnabled(false);
    isPaused = false;
    isStarted = false;
}

// The flags are tested here because SetIsPaused changes only the flag: a layer paused that way
// stays enabled but gets no UpdateScene.
void ScreenBehaviour::Update() {
    if (isStarted && !isPaused) {
        UpdateScene();
    }
}

void ScreenBehaviour::LateUpdate() {
    if (isStarted && !isPaused) {
        LateUpdateScene();
    }
}

}  // namespace Quorvel
