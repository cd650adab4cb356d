/*
 * Turns presses, drags and moves into a value from 0 to 1 and places the handle to match. Input
 * ends in SetValue, which raises OnValueChanged after a real change, while SetValueWithoutNotify
 * and SetSize only update what is shown. A press fixes the grab offset that later drags subtract.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/ui/controls/ControlGeometry.h"

namespace Engine {
namespace {

constexpr float c_ScrollbarStep = 0.1f;

const Registered<Scrollbar> c_ScrollbarType;

}  // namespace

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Property("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify);
    type.Property("size", &Scrollbar::Size, &Scrollbar::SetSize);
    type.Field("direction", &Scrollbar::m_Direction);
    type.Field("handle", &Scrollbar::m_Handle);
    type.Field("onValueChanged", &Scrollbar::OnValueChanged);
}

Scrollbar::Scrollbar() {
    SetNavigation({.mode = Navigation::Mode::None});
}

void Scrollbar::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Both sides are clamped values, so 1.5 set on a bar that stands at 1 raises nothing.
    if (m_Value != before) {
        OnValueChanged.Raise(m_Value);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_Value = Mathf::Clamp01(value);
    ShowValue();
}

void Scrollbar::SetSize(float size) {
    m_Size = Mathf::Clamp01(size);
    ShowValue();
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    m_GrabOffset = PointerFraction(event) - HandleStart();
    // A press on the handle moves nothing. Elsewhere the handle's middle jumps to the pointer: at
    // size 0.2 the offset becomes 0.1.
    if (m_GrabOffset < 0.0f || m_GrabOffset > m_Size) {
        m_GrabOffset = m_Size * 0.5f;
        OnDrag(event);
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& event) {
    event.UseDragThreshold = false;
}

void Scrollbar::OnDrag(PointerEventData& event) {
    // A handle of size 1 has no room to move, and the division below would be by zero.
    if (TakesInput() && m_Size < 1.0f) {
        SetValue(AlongTrack(m_Direction, (PointerFraction(event) - m_GrabOffset) / (1.0f - m_Size)));
    }
}

void Scrollbar::OnMove(AxisEventData& event) {
    const float step = TrackStep(m_Direction, event.Direction);
    if (step == 0.0f || !TakesInput()) {
        Selectable::OnMove(event);
        return;
    }
    SetValue(m_Value + step * c_ScrollbarStep);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (m_Handle && IsActiveAndEnabled()) {
        AnchorBetween(*m_Handle, TrackAxis(m_Direction), HandleStart(), HandleStart() + m_Size);
    }
}

float Scrollbar::HandleStart() const {
    // The start can only travel over what the handle leaves free: at size 0.2, a fraction of 0.5
    // gives 0.4.
    return AlongTrack(m_Direction, m_Value) * (1.0f - m_Size);
}

float Scrollbar::PointerFraction(const PointerEventData& event) const {
    const RectTransform* track = m_Handle && m_Handle->ParentRect() ? m_Handle->ParentRect() : GetRectTransform();
    return FractionIn(*track, TrackAxis(m_Direction), event.Position);
}

}  // namespace Engine
