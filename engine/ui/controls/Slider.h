#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TrackDirection.h"

namespace Engine {

/// Picks a number from a range. Along the track it drives the anchors of `fill` and `handle` within their parents.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return m_Value; }
    /// Clamped to the range, and rounded if the slider takes whole numbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    Ref<RectTransform> FillRect() const { return m_Fill; }
    Ref<RectTransform> HandleRect() const { return m_Handle; }

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

    BoundEvent<float> OnValueChanged;

protected:
    void OnEnable() override;
    virtual void Set(float value, bool notify);

private:
    void ShowValue();
    Ref<RectTransform> Track() const;
    void FollowPointer(const PointerEventData& event);

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    TrackDirection m_Direction = TrackDirection::LeftToRight;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;

    float m_GrabOffset = 0.0f;  // fraction of the track between the pointer and the handle that it took
};

}  // namespace Engine
