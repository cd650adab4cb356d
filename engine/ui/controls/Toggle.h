#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A check box, radio button, tab or switch. While it is on, `graphic` shows, `offGraphic` does not, and `knob` stands
/// `knobTravel` to the right of its anchor instead of as far to the left.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    /// Switches the others of its group off. The last one on in a group stays on unless the group allows otherwise.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(ToggleGroup* group);
    Ref<Graphic> OnGraphic() const { return m_OnGraphic; }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    BoundEvent<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool isOn, bool notify);
    void JoinGroup();
    void ShowValue(float on);
    Routine SlideValue();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_OnGraphic;
    Ref<Graphic> m_OffGraphic;
    Ref<RectTransform> m_Knob;
    float m_KnobTravel = 30.0f;

    float m_ShownValue = 0.0f;
    RoutineHandle m_Slide;
};

}  // namespace Engine
