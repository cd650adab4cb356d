/*
 * Turns a press of the button into an event carrying the dialog itself, and checks Back on each
 * update to raise OnCancel; neither path closes the dialog here.
 */
#include "game/popups/OneButtonPopup.h"

#include "game/popups/PopUpHints.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel {
namespace {

const Engine::Registered<OneButtonPopup> c_OneButtonPopupType("Quorvel.OneButtonPopup");

}  // namespace

void OneButtonPopup::Describe(Engine::TypeBuilder<OneButtonPopup>& type) {
    type.Field("EditableText", &OneButtonPopup::EditableText);
    type.Field("OnCancel", &OneButtonPopup::OnCancel);
    type.Method("OnButtonPressed", &OneButtonPopup::OnButtonPressed);
}

void OneButtonPopup::OnButtonPressed() {
    OnButtonPressedEvent.Raise(*this);
}

void OneButtonPopup::InitHelpers() {
    // This clears the hints, so it has to run before Validate is added.
    PopUp::InitHelpers();
    PopUpHints::AddValidate(GetEdition());
}

void OneButtonPopup::UpdateScene() {
    PopUp::UpdateScene();
    // Either a bound call or a subscription is enough; with neither, Back is not even polled.
    const bool cancelSet = !OnCancel.Calls().empty() || !OnCancel.IsEmpty();
    if (cancelSet && LayerHooks::IsPressed(GetEdition(), InputId::Back)) {
        OnCancel.Raise();
    }
}

}  // namespace Quorvel
