/*
 * Registers a connection notice whose Close without arguments, exposed by name, forwards to
 * LayerPopUp's Close with two flags.
 */
#include "game/popups/InternetDisconnectionPopup.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<InternetDisconnectionPopup> c_InternetDisconnectionPopupType(
    "Quorvel.InternetDisconnectionPopup");

}  // namespace

void InternetDisconnectionPopup::Describe(Engine::TypeBuilder<InternetDisconnectionPopup>& type) {
    // Close is overloaded, so the cast picks the version without arguments.
    type.Method("Close", static_cast<void (InternetDisconnectionPopup::*)()>(&InternetDisconnectionPopup::Close));
}

Engine::Ref<InternetDisconnectionPopup> InternetDisconnectionPopup::Instance() {
    return PopUpInstance<InternetDisconnectionPopup>();
}

void InternetDisconnectionPopup::Close() {
    // Two arguments select the inherited overload, so this does not call itself.
    Close(true, false);
}

void InternetDisconnectionPopup::InitHelpers() {
    PopUp::InitHelpers();
    PopUpHints::AddValidate(GetEdition());
}
}  // namespace Quorvel
