/*
 * Plays animations for a toggle's state. Creation finds the toggle and subscribes, and both a
 * change event and a direct PlayAnim go through OnToggleValueChanged, so they choose suffix,
 * direction and text weight alike; destruction unsubscribes.
 */
#include "app/toolkit/animation/UI_ToggleAnimActivator.h"

#include "app/toolkit/animation/BoldText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_ToggleAnimActivator> c_UI_ToggleAnimActivatorType;

constexpr const char* c_ToggleOnName = "_ON";
constexpr const char* c_ToggleOffName = "_OFF";

}  // namespace

void UI_ToggleAnimActivator::Describe(Engine::TypeBuilder<UI_ToggleAnimActivator>& type) {
    type.Field("m_Toggle", &UI_ToggleAnimActivator::m_Toggle);
    type.Field("m_MirrorAnimWhenToggleIsTurnedOff", &UI_ToggleAnimActivator::m_MirrorAnimWhenToggleIsTurnedOff);
    type.Field("m_TurnTextBold", &UI_ToggleAnimActivator::m_TurnTextBold);
    type.Method("PlayAnim", &UI_ToggleAnimActivator::PlayAnim);
}

void UI_ToggleAnimActivator::PlayAnim() {
    // Without a toggle there is no value to play for, so nothing happens.
    if (m_Toggle) {
        OnToggleValueChanged(m_Toggle->IsOn());
    }
}

void UI_ToggleAnimActivator::Awake() {
    AnimActivator::Awake();
    // Searches only when no toggle is set already.
    if (!m_Toggle) {
        m_Toggle = GetGameObject()->GetComponentInChildren<Engine::Toggle>(false);
    }
    if (m_Toggle) {
        m_Toggle->OnValueChanged.Subscribe(this, &UI_ToggleAnimActivator::OnToggleValueChanged);
    }
}

void UI_ToggleAnimActivator::OnDestroy() {
    AnimActivator::OnDestroy();
    if (m_Toggle) {
        m_Toggle->OnValueChanged.Unsubscribe(this, &UI_ToggleAnimActivator::OnToggleValueChanged);
    }
}

void UI_ToggleAnimActivator::OnToggleValueChanged(bool isOn) {
    // Mirrors only when turned off: with the defaults, off passes true and "_OFF", on passes false
    // and "_ON".
    PlayAnimations(m_MirrorAnimWhenToggleIsTurnedOff && !isOn, isOn ? c_ToggleOnName : c_ToggleOffName);
    if (m_TurnTextBold) {
        SetTextsBold(GetGameObject(), isOn);
    }
}

}  // namespace QBGame
