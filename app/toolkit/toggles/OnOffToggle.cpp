/*
 * Turns a toggle's state into a position along colour gradients. Awake finds the toggle on the
 * same object, subscribes to its changes and hands the current state to InitializeToggle, which
 * gives the parts their gradients before it plays the animation. Later changes only replay that
 * animation, so the gradients stay as first set.
 */
#include "app/toolkit/toggles/OnOffToggle.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<OnOffToggle> c_OnOffToggleType;

constexpr const char* c_ToggleAnimation = "Toggle";

}  // namespace

void OnOffToggle::Describe(Engine::TypeBuilder<OnOffToggle>& type) {
    type.Field("m_DotOnColor", &OnOffToggle::m_DotOnColor);
    type.Field("m_DotOffColor", &OnOffToggle::m_DotOffColor);
    type.Field("m_TextSelectedColor", &OnOffToggle::m_TextSelectedColor);
    type.Field("m_TextUnselectedColor", &OnOffToggle::m_TextUnselectedColor);
}

// Alpha has keys of its own, taken from the same two colours: alphas 0.2 and 1 give 0.2 at time 0
// and 1 at time 1.
Engine::Gradient OnOffToggle::GetColorGradient(Engine::Color first, Engine::Color second) {
    Engine::Gradient gradient;
    gradient.colorKeys = {{first, 0.0f}, {second, 1.0f}};
    gradient.alphaKeys = {{first.a, 0.0f}, {second.a, 1.0f}};
    return gradient;
}

void OnOffToggle::Awake() {
    QBBehaviour::Awake();
    m_Toggle = GetGameObject()->GetComponent<Engine::Toggle>();
    if (!ZADidaz::EngineExtensions::IsValid(m_Toggle.Get(), "Toggle", false, this)) {
        return;
    }
    m_Toggle->OnValueChanged.Subscribe(this, &OnOffToggle::OnValueChanged);
    InitializeToggle(m_Toggle->IsOn());
}

// Uses m_Toggle unchecked, so it must follow a successful lookup in Awake. The off colour sits at
// 0 and the on colour at 1, hence the reversed play for off.
void OnOffToggle::InitializeToggle(bool isOn) {
    const Engine::Gradient text = GetColorGradient(m_TextUnselectedColor, m_TextSelectedColor);
    if (FindComponent(m_OnText, "OnText")) {
        m_OnText->SetColorGradient(text);
    }
    if (FindComponent(m_OffText, "OffText")) {
        m_OffText->SetColorGradient(text);
    }
    if (FindComponent(m_Dot, "Dot")) {
        m_Dot->SetColorGradient(GetColorGradient(m_DotOffColor, m_DotOnColor));
    }
    AnimActivator::PlayAnimations(m_Toggle->GetGameObject(), c_ToggleAnimation, !isOn);
}

void OnOffToggle::OnValueChanged(bool isOn) {
    AnimActivator::PlayAnimations(GetGameObject(), c_ToggleAnimation, !isOn);
}

}  // namespace QBGame
