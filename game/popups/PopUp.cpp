/*
 * Controls whether a pop-up can be seen and used over its scene's life. InitQv jumps
 * hideImmediate, if there is one, to its end. StartSceneImpl and StopScene switch the UI group
 * only where the matching timeline is missing, while pausing and resuming switch it whatever
 * timelines exist. InitHelpers empties the hints, so overrides call it first and then add their
 * own.
 */
#include "game/popups/PopUp.h"

#include "game/screens/ui/UIManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<PopUp> c_PopUpType("Quorvel.PopUp");

}  // namespace

void PopUp::Describe(Engine::TypeBuilder<PopUp>& type) {
    type.Field("show", &PopUp::show);
    type.Field("hide", &PopUp::hide);
    type.Field("hideImmediate", &PopUp::hideImmediate);
}

void PopUp::InitQv() {
    CanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!hideImmediate) {
        return;
    }
    const double end = hideImmediate->Duration();
    if (hideImmediate->IsActiveAndEnabled()) {
        hideImmediate->SetTime(end);
        hideImmediate->Evaluate();
    } else {
        // It cannot evaluate while disabled: it lands on the hidden look once it is enabled.
        hideImmediate->SetInitialTime(end);
        hideImmediate->SetPlayOnAwake(true);
    }
}

void PopUp::StartSceneImpl() {
    // The call is virtual, so a subclass's hints are in place before the base scene start runs.
    InitHelpers();
    if (!show) {
        SetGroupVisible(true);
    }
    ScreenBehaviour::StartSceneImpl();
}

void PopUp::StopScene() {
    ScreenBehaviour::StopScene();
    if (!hide) {
        SetGroupVisible(false);
    }
}

void PopUp::PauseScene() {
    ScreenBehaviour::PauseScene();
    SetGroupVisible(false);
}

void PopUp::ResumeScene() {
    ScreenBehaviour::ResumeScene();
    SetGroupVisible(true);
}

void PopUp::InitHelpers() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->RemoveAll();
    }
}

void PopUp::SetGroupVisible(bool visible) const {
    // InitQv looks the group up; while there is none, visibility is left as it is.
    if (!CanvasGroup) {
        return;
    }
    CanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    CanvasGroup->SetInteractable(visible);
}

}  // namespace Quorvel
