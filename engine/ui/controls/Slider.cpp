/*
 * Lets the user pick a value between a minimum and a maximum by pointer or by moves, and shows it
 * with a fill, a handle or both. Pointer positions become fractions of the track and then values
 * in the range. Set is where a value is limited, rounded, stored and shown before listeners hear
 * of it. A press settles the grab offset that FollowPointer subtracts during the drag.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/controls/ControlGeometry.h"

namespace Engine {
namespace {

constexpr float c_SliderStepOfRange = 0.1f;

const Registered<Slider> c_SliderType;

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("min", &Slider::m_MinValue);
    type.Field("max", &Slider::m_MaxValue);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    // While it is loaded the range may still be to come, so the value is only clamped when the slider is enabled.
    type.Property("value", &Slider::Value, [](Slider& slider, float value) {
        if (slider.IsActiveAndEnabled()) {
            slider.SetValue(value);
        } else {
            slider.m_Value = value;
        }
    });
    type.Field("direction", &Slider::m_Direction);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Field("onValueChanged", &Slider::OnValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, fraction));
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    SetValue(m_Value);
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    SetValue(m_Value);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!TakesInput()) {
        return;
    }
    m_GrabOffset = 0.0f;
    // Grabbing the handle off its centre must not make it jump. If it stands at 0.5 and is caught
    // at 0.53, the offset is 0.03, and dragging to 0.73 gives 0.7. A press elsewhere moves the
    // value to the pointer at once.
    if (m_Handle && m_Handle->GetRect().Contains(LocalPointIn(*m_Handle, event.Position))) {
        const float pointer = FractionIn(*Track(), TrackAxis(m_Direction), event.Position);
        m_GrabOffset = pointer - AlongTrack(m_Direction, NormalizedValue());
    } else {
        FollowPointer(event);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    event.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& event) {
    if (TakesInput()) {
        FollowPointer(event);
    }
}

void Slider::OnMove(AxisEventData& event) {
    const float step = TrackStep(m_Direction, event.Direction);
    // An explicit link in the direction of the move takes precedence over changing the value.
    const bool isLinked = GetNavigation().mode == Navigation::Mode::Explicit && FindSelectableOn(event.Direction);
    if (step == 0.0f || isLinked || !TakesInput()) {
        Selectable::OnMove(event);
        return;
    }
    // For a step of 1 on a range from 0 to 50 the value changes by 5, or by 1 with whole numbers.
    SetValue(m_Value + step * (m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * c_SliderStepOfRange));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value loaded while the slider was disabled was stored unchecked. It is brought into the
    // range here without raising the event.
    Set(m_Value, false);
}

void Slider::Set(float value, bool notify) {
    // NaN has no place in the range, so it becomes the minimum.
    value = Mathf::Clamp(std::isnan(value) ? m_MinValue : value, m_MinValue, m_MaxValue);
    if (m_WholeNumbers) {
        value = Mathf::RoundHalfEven(value);
    }
    // Compared after limiting and rounding: 12 set on a slider from 0 to 10 that stands at 10
    // raises nothing.
    const bool changed = std::exchange(m_Value, value) != value;
    ShowValue();
    if (changed && notify) {
        OnValueChanged.Raise(value);
    }
}

void Slider::ShowValue() {
    const int axis = TrackAxis(m_Direction);
    const float position = AlongTrack(m_Direction, NormalizedValue());
    if (m_Fill) {
        AnchorBetween(*m_Fill, axis, AlongTrack(m_Direction, 0.0f), position);
    }
    if (m_Handle) {
        // Both anchors are the same point, whereas the fill spans from the lowest value's end to
        // it.
        AnchorBetween(*m_Handle, axis, position, position);
    }
}

Ref<RectTransform> Slider::Track() const {
    // The parent of the handle, or else of the fill, is what their anchors refer to, so the
    // pointer is measured against the same rectangle.
    const RectTransform* moving = m_Handle ? m_Handle : m_Fill;
    return moving && moving->ParentRect() ? moving->ParentRect() : GetRectTransform();
}

void Slider::FollowPointer(const PointerEventData& event) {
    const float pointer = FractionIn(*Track(), TrackAxis(m_Direction), event.Position);
    SetNormalizedValue(AlongTrack(m_Direction, pointer - m_GrabOffset));
}

}  // namespace Engine
