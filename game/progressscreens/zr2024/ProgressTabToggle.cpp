/*
 * Ties a toggle to the page it shows. Awake subscribes OnToggle to the toggle's value change, and
 * OnToggle switches the page and tells the listeners, while Update copies the state to the
 * animator each frame.
 */
#include "game/progressscreens/zr2024/ProgressTabToggle.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/progressscreens/zr2024/ProgressScreen.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProgressTabToggle> c_ProgressTabToggleType("ZR2024.Quorvel.ProgressTabToggle");

}  // namespace

void ProgressTabToggle::Describe(Engine::TypeBuilder<ProgressTabToggle>& type) {
    type.Field("image", &ProgressTabToggle::image);
    type.Field("text", &ProgressTabToggle::text);
    type.Field("toggle", &ProgressTabToggle::toggle);
    type.Field("tabToActivate", &ProgressTabToggle::tabToActivate);
    type.Field("controllerScreen", &ProgressTabToggle::controllerScreen);
    type.Method("OnToggle", &ProgressTabToggle::OnToggle);
}

bool ProgressTabToggle::IsOn() const {
    return toggle && toggle->IsOn();
}

void ProgressTabToggle::SetIsOn(bool isOn) {
    if (toggle) {
        // Only the toggle is set here; the page follows through the OnValueChanged subscription
        // made in Awake.
        toggle->SetIsOn(isOn);
    }
}

void ProgressTabToggle::Awake() {
    if (toggle) {
        toggle->OnValueChanged.Subscribe(this, &ProgressTabToggle::OnToggle);
    }
}

void ProgressTabToggle::Update() {
    const Engine::Ref<Engine::Animator> animator = GetGameObject()->GetComponent<Engine::Animator>();
    if (!animator) {
        return;
    }
    // With the tabs locked or no controllerScreen assigned, the animator gets false although the
    // toggle itself may still be on.
    animator->SetBool("IsOn", controllerScreen && controllerScreen->canSwitchTabs && IsOn());
}

void ProgressTabToggle::OnToggle(bool isOn) {
    if (!tabToActivate) {
        return;
    }
    // The page is switched before the event is raised, so listeners already find it in its new
    // state.
    tabToActivate->SetActive(isOn);
    onToggleSelection.Raise(isOn);
}

}  // namespace Quorvel::ZR2024
