/*
 * Awake subscribes to the assigned toggle and then runs the change handler once itself, so start
 * and later changes share one path.
 */
#include "app/toolkit/toggles/ToggleIconOnOff.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<ToggleIconOnOff> c_ToggleIconOnOffType;

}  // namespace

void ToggleIconOnOff::Describe(Engine::TypeBuilder<ToggleIconOnOff>& type) {
    type.Field("m_Toggle", &ToggleIconOnOff::m_Toggle);
    type.Field("m_OnIcon", &ToggleIconOnOff::m_OnIcon);
    type.Field("m_OffIcon", &ToggleIconOnOff::m_OffIcon);
}

void ToggleIconOnOff::Awake() {
    QBBehaviour::Awake();
    if (!ZADidaz::EngineExtensions::IsValid(m_Toggle, "Toggle", false, this)) {
        return;
    }
    m_Toggle->OnValueChanged.Subscribe(this, &ToggleIconOnOff::OnValueChanged);
    // Brings the icons in line with the present state, without waiting for a first change.
    OnValueChanged(m_Toggle->IsOn());
}

// Either icon may be left unassigned; the other still follows the toggle.
void ToggleIconOnOff::OnValueChanged(bool isOn) {
    if (m_OnIcon) {
        m_OnIcon->SetActive(isOn);
    }
    if (m_OffIcon) {
        m_OffIcon->SetActive(!isOn);
    }
}

}  // namespace QBGame
