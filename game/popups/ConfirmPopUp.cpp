/*
 * Registers a one-button notice whose click closes it through LayerPopUp as validated, so its
 * closed events report true.
 */
#include "game/popups/ConfirmPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ConfirmPopUp> c_ConfirmPopUpType("Quorvel.ConfirmPopUp");

}  // namespace

void ConfirmPopUp::Describe(Engine::TypeBuilder<ConfirmPopUp>& type) {
    type.Method("OnClicked", &ConfirmPopUp::OnClicked);
}

Engine::Ref<ConfirmPopUp> ConfirmPopUp::Instance() {
    return PopUpInstance<ConfirmPopUp>();
}

void ConfirmPopUp::OnClicked() {
    Close(true, false);
}

void ConfirmPopUp::InitHelpers() {
    PopUp::InitHelpers();
    // The base call removes every hint, so Validate must be added after it.
    PopUpHints::AddValidate(GetEdition());
}

}  // namespace Quorvel
