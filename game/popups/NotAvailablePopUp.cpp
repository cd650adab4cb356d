/*
 * Opens a self-closing notice with one closed handler given by the caller.
 */
#include "game/popups/NotAvailablePopUp.h"

#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<NotAvailablePopUp> c_NotAvailablePopUpType("Quorvel.NotAvailablePopUp");

}  // namespace

Engine::Ref<NotAvailablePopUp> NotAvailablePopUp::Instance() {
    return PopUpInstance<NotAvailablePopUp>();
}

void NotAvailablePopUp::OpenWithCloseEvent(std::function<void(bool)> handler) {
    // Clearing first keeps handlers of earlier openings from running again when this one closes.
    ClearCloseEvent();
    if (handler) {
        OnPopUpClosed.Subscribe(nullptr, std::move(handler));
    }
    Open(true, true, false);
}

}  // namespace Quorvel
