/*
 * Adds a settable button text to ConfirmPopUp, from which the click, the closing and the Validate
 * hint are inherited.
 */
#include "game/popups/OneBtnPopup.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<OneBtnPopup> c_OneBtnPopupType("Quorvel.OneBtnPopup");

}  // namespace

void OneBtnPopup::Describe(Engine::TypeBuilder<OneBtnPopup>& type) {
    type.Field("Button", &OneBtnPopup::Button);
}

Engine::Ref<OneBtnPopup> OneBtnPopup::Instance() {
    // This lookup has its own cache, apart from ConfirmPopUp's.
    return PopUpInstance<OneBtnPopup>();
}

void OneBtnPopup::SetButtonText(const std::string& text) {
    PopUpHints::SetText(Button, text);
}

}  // namespace Quorvel
