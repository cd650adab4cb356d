/*
 * Shows one set of objects and hides a second one from a single boolean. The configured start
 * value supplies it first, then the toggle control supplies it through OnUIToggle, and both routes
 * end in Toggle.
 */
#include "app/toolkit/panels/ViewUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<ViewUI> c_ViewUIType;

}  // namespace

void ViewUI::Describe(Engine::TypeBuilder<ViewUI>& type) {
    type.Field("m_ToggleOnAtStart", &ViewUI::m_ToggleOnAtStart);
    type.Field("m_ToActivateOnToggle", &ViewUI::m_ToActivateOnToggle);
    type.Field("m_ComplementaryList", &ViewUI::m_ComplementaryList);
}

void ViewUI::FindComponents() {
    FindComponent(m_Toggle, "Toggle");
}

void ViewUI::Start() {
    BaseUI::Start();
    // The objects are switched before the control is looked at, so the start state also holds in a
    // view without a toggle control.
    Toggle(m_ToggleOnAtStart);
    if (m_Toggle) {
        m_Toggle->SetIsOn(m_ToggleOnAtStart);
    }
}

void ViewUI::Toggle(bool on) {
    for (const Engine::Ref<Engine::GameObject>& object : m_ToActivateOnToggle) {
        SetActive(object.Get(), on);
    }
    for (const Engine::Ref<Engine::GameObject>& object : m_ComplementaryList) {
        SetActive(object.Get(), !on);
    }
}

bool ViewUI::OnUIToggle(Engine::Toggle& toggle, bool /*isOn*/) {
    // A substring match: "MusicToggle" is accepted too, while a control without "Toggle" in its
    // name is left unhandled.
    if (toggle.GetGameObject()->Name().find("Toggle") == std::string::npos) {
        return false;
    }
    Toggle(toggle.IsOn());
    return true;
}

}  // namespace QBGame::UI
