/*
 * Holds an on/off value, keeps it in step with a group and slides the graphics towards it. Clicks,
 * submits and property writes meet in Set, which settles the value with the group first, then
 * starts the slide and last raises the event. A toggle is on its group's list while it is enabled,
 * so enabling, disabling and changing groups must keep that list right.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/time/Time.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Engine {
namespace {

constexpr float c_ToggleSeconds = 0.16f;

const Registered<Toggle> c_ToggleType;

}  // namespace

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    // A value written while the toggle is inactive or disabled raises no event.
    type.Property("isOn", &Toggle::IsOn,
                  [](Toggle& toggle, bool isOn) { toggle.Set(isOn, toggle.IsActiveAndEnabled()); });
    type.Field("group", &Toggle::m_Group);
    type.Field("graphic", &Toggle::m_OnGraphic);
    type.Field("offGraphic", &Toggle::m_OffGraphic);
    type.Field("knob", &Toggle::m_Knob);
    type.Field("knobTravel", &Toggle::m_KnobTravel);
    type.Field("onValueChanged", &Toggle::OnValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) {
        std::erase(m_Group->m_Toggles, this);
    }
    m_Group = group;
    // Does nothing while the toggle is disabled; OnEnable then does the joining.
    JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (TakesInput()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    if (TakesInput()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue(m_IsOn ? 1.0f : 0.0f);
}

void Toggle::OnDisable() {
    if (m_Group) {
        std::erase(m_Group->m_Toggles, this);
    }
    // The slide is cut short and its end shown at once, so the toggle is not left halfway.
    m_Slide.Stop();
    ShowValue(m_IsOn ? 1.0f : 0.0f);
    Selectable::OnDisable();
}

void Toggle::Set(bool isOn, bool notify) {
    if (m_IsOn == isOn) {
        return;
    }
    // Stored before the group is asked. When this toggle goes on, the others find one on and may
    // go off; when it goes off, AnyTogglesOn no longer counts it.
    m_IsOn = isOn;
    if (IsActiveAndEnabled() && m_Group && m_Group->IsActiveAndEnabled()) {
        if (isOn) {
            m_Group->SwitchOffAllBut(this, notify);
        } else if (!m_Group->AllowSwitchOff() && !m_Group->AnyTogglesOn()) {
            // It was the last one on, so it goes back without a slide or an event.
            m_IsOn = true;
            return;
        }
    }
    if (IsActiveAndEnabled()) {
        m_Slide.Stop();
        m_Slide = StartRoutine(SlideValue());
    }
    if (notify) {
        OnValueChanged.Raise(m_IsOn);
    }
}

void Toggle::JoinGroup() {
    if (!m_Group || !IsActiveAndEnabled()) {
        return;
    }
    m_Group->m_Toggles.emplace_back(this);
    if (m_IsOn) {
        m_Group->SwitchOffAllBut(this, true);
    }
}

void Toggle::ShowValue(float on) {
    // Keeps the linear progress and eases just what is shown. At 0.25 the eased value is about
    // 0.156, which puts a knob with a travel of 30 at about -20.6.
    m_ShownValue = on;
    const float eased = Mathf::SmoothStep(0.0f, 1.0f, on);
    if (m_OnGraphic) {
        m_OnGraphic->SetTint(m_OnGraphic->Tint().WithAlpha(eased));
    }
    if (m_OffGraphic) {
        m_OffGraphic->SetTint(m_OffGraphic->Tint().WithAlpha(1.0f - eased));
    }
    if (m_Knob) {
        m_Knob->SetAnchoredPosition({Mathf::Lerp(-m_KnobTravel, m_KnobTravel, eased), m_Knob->AnchoredPosition().y});
    }
}

Routine Toggle::SlideValue() {
    // The goal is fixed at the start, so Set replaces the routine when the value changes. A
    // reversal starts from the progress shown and takes less than the full time.
    const float goal = m_IsOn ? 1.0f : 0.0f;
    while (m_ShownValue != goal) {
        co_await NextFrame();
        // MoveTowards ends exactly on the goal, which lets the loop compare floats. A frame of
        // 0.04 s moves 0.25, so a full slide takes four of them.
        ShowValue(Mathf::MoveTowards(m_ShownValue, goal, Time::UnscaledDelta() / c_ToggleSeconds));
    }
}

}  // namespace Engine
