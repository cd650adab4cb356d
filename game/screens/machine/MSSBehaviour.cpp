/*
 * Carries the selection across a pause and switches the selected look of buttons. Pausing stores
 * what the event system has selected, and resuming hands it back if the behaviour asks for that.
 * The look is separate from this: it is set through two animator flags and does not change the
 * event system's selection.
 */
#include "game/screens/machine/MSSBehaviour.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MSSBehaviour> c_MSSBehaviourType("ZR2024.MSSBehaviour");

/// The running edition's event system: the 2024 stack's, else the current one.
Engine::Ref<Engine::EventSystem> Events() {
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        if (manager->EventSystem()) {
            return manager->EventSystem();
        }
    }
    return Engine::EventSystem::Current();
}

void ShowAs(Engine::GameObject* object, bool selected) {
    if (object == nullptr) {
        return;
    }
    if (const Engine::Ref<Engine::Animator> animator = object->GetComponent<Engine::Animator>()) {
        // The two flags are written together and are always opposite, so the animator never sees
        // both looks or neither. An object without an animator is left as it is.
        animator->SetBool("Normal", !selected);
        animator->SetBool("Selected", selected);
    }
}

}  // namespace

void MSSBehaviour::Describe(Engine::TypeBuilder<MSSBehaviour>& type) {
    type.Field("firstSelected", &MSSBehaviour::firstSelected);
    type.Field("selectLastOnResume", &MSSBehaviour::selectLastOnResume);
}

void MSSBehaviour::PauseQv() {
    if (const Engine::Ref<Engine::EventSystem> events = Events()) {
        lastSelected = events->CurrentSelectedGameObject();
    }
}

void MSSBehaviour::ResumeQv() {
    // Without the option, or with nothing remembered, the current selection stays untouched.
    if (!selectLastOnResume || !lastSelected) {
        return;
    }
    if (const Engine::Ref<Engine::EventSystem> events = Events()) {
        events->SetSelectedGameObject(lastSelected.Get());
    }
}

void MSSBehaviour::SelectAppButton(ButtonDisplay* btn) {
    // The clearing comes first, so that a button which is itself `firstSelected` still ends up
    // selected. It also happens for a null button, which makes such a call a plain clear.
    ClearSelectedButton();
    if (btn == nullptr) {
        return;
    }
    if (const Engine::Ref<Engine::Button>& button = btn->GetButton()) {
        button->SetTransition(Engine::Transition::None);
    }
    ShowAs(btn->GetGameObject(), true);
}

void MSSBehaviour::ClearSelectedButton() {
    ShowAs(firstSelected.Get(), false);
}

}  // namespace Quorvel::ZR2024
