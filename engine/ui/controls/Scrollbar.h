#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TrackDirection.h"

namespace Engine {

/// A value from 0 to 1, shown by a handle that covers the fraction `size` of its parent.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    Scrollbar();

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return m_Size; }
    void SetSize(float size);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

    BoundEvent<float> OnValueChanged;

protected:
    void OnEnable() override;

private:
    void ShowValue();
    float HandleStart() const;
    float PointerFraction(const PointerEventData& event) const;

    float m_Value = 0.0f;
    float m_Size = 0.2f;
    TrackDirection m_Direction = TrackDirection::BottomToTop;
    Ref<RectTransform> m_Handle;

    float m_GrabOffset = 0.0f;  // fraction of the track between the handle's start and the pointer
};

}  // namespace Engine
