/*
 * Fills the shared confirm pop-up with a description translated from DescriptionTerm, which the
 * layout supplies through Describe.
 */
#include "game/popups/zr2024/InternetDisconnectionPopup.h"

#include "engine/content/terms/Terms.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<InternetDisconnectionPopup> c_InternetDisconnectionPopup2024Type(
    "ZR2024.InternetDisconnectionPopup");

}  // namespace

void InternetDisconnectionPopup::Describe(Engine::TypeBuilder<InternetDisconnectionPopup>& type) {
    type.Field("DescriptionTerm", &InternetDisconnectionPopup::DescriptionTerm);
}

Engine::Ref<InternetDisconnectionPopup> InternetDisconnectionPopup::Instance() {
    return PopUpInstance<InternetDisconnectionPopup>();
}

void InternetDisconnectionPopup::StartScene() {
    Quorvel::ConfirmPopUp::StartScene();
    // Set after the base start, so nothing done there can replace this text. The term is
    // translated again at each start.
    SetDescriptionText(Engine::Terms::Translate(DescriptionTerm));
}

}  // namespace Quorvel::ZR2024
