/*
 * Walks the list that enabled toggles keep up to date to find the one that is on, to switch the
 * others off, and to switch the first on at the start if one is required.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace Engine {

const Registered<ToggleGroup> c_ToggleGroupType;

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this permission the last toggle would switch itself back on.
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    SwitchOffAllBut(nullptr, notify);
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::Start() {
    if (!m_AllowSwitchOff && !m_Toggles.empty() && !AnyTogglesOn()) {
        m_Toggles.front()->SetIsOn(true);
    }
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Goes through a copy, because listeners may enable, disable or regroup toggles and so change
    // the list.
    for (Toggle* toggle : std::vector(m_Toggles)) {
        if (toggle && toggle != kept) {
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
        }
    }
}

}  // namespace Engine
