/*
 * Shows and hides a dialog, using its CanvasGroup where a timeline is not set. Awake brings it to
 * the end of hideImmediate, StartScene and StopScene then switch the group if show or hide is
 * null, and Update turns Back into OnCancel.
 */
#include "game/popups/zr2024/PopUp.h"

#include "game/screens/machine/MachineInput.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PopUp> c_PopUp2024Type("ZR2024.PopUp");

}  // namespace

void PopUp::Describe(Engine::TypeBuilder<PopUp>& type) {
    type.Field("show", &PopUp::show);
    type.Field("hide", &PopUp::hide);
    type.Field("hideImmediate", &PopUp::hideImmediate);
    type.Field("EditableText", &PopUp::EditableText);
    type.Field("OnCancel", &PopUp::OnCancel);
}

void PopUp::Awake() {
    ScreenBehaviour::Awake();
    CanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!hideImmediate) {
        return;
    }
    const double end = hideImmediate->Duration();
    // An active director can be evaluated at its end at once. An inactive one is set to start
    // there and play on awake, so it gets to the same state when activated.
    if (hideImmediate->IsActiveAndEnabled()) {
        hideImmediate->SetTime(end);
        hideImmediate->Evaluate();
    } else {
        hideImmediate->SetInitialTime(end);
        hideImmediate->SetPlayOnAwake(true);
    }
}

void PopUp::StartScene() {
    ScreenBehaviour::StartScene();
    if (!show) {
        SetGroupVisible(true);
    }
}

void PopUp::StopScene() {
    ScreenBehaviour::StopScene();
    if (!hide) {
        SetGroupVisible(false);
    }
}

void PopUp::Update() {
    ScreenBehaviour::Update();
    // Either test is enough; with nothing bound to OnCancel, Back is not even read.
    const bool cancelSet = !OnCancel.Calls().empty() || !OnCancel.IsEmpty();
    if (cancelSet && MachineInput::IsPressed(InputId::Back)) {
        OnCancel.Raise();
    }
}

void PopUp::OnDestroy() {
    ScreenBehaviour::OnDestroy();
    // The pop-up is being destroyed, so handlers must not keep the reference they receive.
    OnPopupShutdownEvent.Raise(*this);
}

void PopUp::SetGroupVisible(bool visible) const {
    if (!CanvasGroup) {
        return;
    }
    CanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    CanvasGroup->SetInteractable(visible);
}

}  // namespace Quorvel::ZR2024
