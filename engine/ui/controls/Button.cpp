/*
 * Raises the click event for taps and submit events, in both cases only while the button takes
 * input.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

const Registered<Button> c_ButtonType;

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::OnClick);
}

Button::Button() {
    m_PressScale = 0.96f;
}

void Button::OnPointerClick(PointerEventData&) {
    if (TakesInput()) {
        OnClick.Raise();
    }
}

void Button::OnSubmit(BaseEventData&) {
    if (TakesInput()) {
        // A submit event brings no finger, so the press is shown here.
        FlashPressed();
        OnClick.Raise();
    }
}

}  // namespace Engine
