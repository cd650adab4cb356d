/*
 * Keeps a process-wide reference to the notice, set by the instance that woke last, and opens it
 * with one close handler.
 */
#include "game/popups/zr2024/NotAvailablePopUp.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<NotAvailablePopUp> c_NotAvailablePopUp2024Type("ZR2024.Quorvel.NotAvailablePopUp");

struct NotAvailableStatics {
    Engine::Ref<NotAvailablePopUp> instance;
};

}  // namespace

Engine::Ref<NotAvailablePopUp> NotAvailablePopUp::Instance() {
    return Engine::ProcessState<NotAvailableStatics>().instance;
}

void NotAvailablePopUp::SetInstance(NotAvailablePopUp* popUp) {
    Engine::ProcessState<NotAvailableStatics>().instance = popUp;
}

void NotAvailablePopUp::Awake() {
    SetInstance(this);
}

void NotAvailablePopUp::OpenWithCloseEvent(std::function<void(bool)> handler) {
    // Handlers of an earlier opening are dropped first, so they do not hear about this closing. An
    // empty function is not subscribed, as calling one would throw.
    ClearCloseEvent();
    if (handler) {
        OnPopUpClosed.Subscribe(nullptr, std::move(handler));
    }
    Open(true);
}

}  // namespace Quorvel::ZR2024
