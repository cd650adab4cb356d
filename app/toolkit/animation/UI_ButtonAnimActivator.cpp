/*
 * Ties a button's click to the named animations. Creation finds the button and subscribes to it, a
 * click first completes a selection animation on the same object and then plays, and destruction
 * unsubscribes with the same object and method pair.
 */
#include "app/toolkit/animation/UI_ButtonAnimActivator.h"

#include "app/toolkit/animation/UI_SelectedAnimActivator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_ButtonAnimActivator> c_UI_ButtonAnimActivatorType;

}  // namespace

void UI_ButtonAnimActivator::Describe(Engine::TypeBuilder<UI_ButtonAnimActivator>& type) {
    type.Field("m_Button", &UI_ButtonAnimActivator::m_Button);
}

void UI_ButtonAnimActivator::Awake() {
    AnimActivator::Awake();
    // A button that is already set is kept; the search only fills an empty field. With neither,
    // the activator stays without a click source.
    if (!m_Button) {
        m_Button = GetGameObject()->GetComponentInChildren<Engine::Button>(false);
    }
    if (m_Button) {
        m_Button->OnClick.Subscribe(this, &UI_ButtonAnimActivator::OnButtonClicked);
    }
}

void UI_ButtonAnimActivator::OnDestroy() {
    AnimActivator::OnDestroy();
    if (m_Button) {
        m_Button->OnClick.Unsubscribe(this, &UI_ButtonAnimActivator::OnButtonClicked);
    }
}

void UI_ButtonAnimActivator::OnButtonClicked() {
    // A selection animation would fight the click's: it is completed first.
    if (const Engine::Ref<UI_SelectedAnimActivator> selected =
            GetGameObject()->GetComponent<UI_SelectedAnimActivator>()) {
        AnimActivator::StopAnimations(GetGameObject(), selected->AnimNameToPlay());
    }
    PlayAnimations(false);
}

}  // namespace QBGame
