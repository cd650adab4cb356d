/*
 * Registers the server notice: its opener sets the description, and Close without arguments goes
 * to LayerPopUp with validate on and disconnect off.
 */
#include "game/popups/ServerDisconnectionPopup.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ServerDisconnectionPopup> c_ServerDisconnectionPopupType("Quorvel.ServerDisconnectionPopup");

}  // namespace

void ServerDisconnectionPopup::Describe(Engine::TypeBuilder<ServerDisconnectionPopup>& type) {
    // The cast picks the overload without arguments, since Close names two.
    type.Method("Close", static_cast<void (ServerDisconnectionPopup::*)()>(&ServerDisconnectionPopup::Close));
    type.Field("Description", &ServerDisconnectionPopup::Description);
}

Engine::Ref<ServerDisconnectionPopup> ServerDisconnectionPopup::Instance() {
    return PopUpInstance<ServerDisconnectionPopup>();
}

void ServerDisconnectionPopup::Close() {
    Close(true, false);
}

void ServerDisconnectionPopup::InitHelpers() {
    // This removes every hint, so it has to come before Validate is added.
    PopUp::InitHelpers();
    PopUpHints::AddValidate(GetEdition());
}

void ServerDisconnectionPopup::SetDescriptionText(const std::string& text) {
    // Nothing in this class empties the text on closing; it stays until the next call.
    PopUpHints::SetText(Description, text);
}

}  // namespace Quorvel
