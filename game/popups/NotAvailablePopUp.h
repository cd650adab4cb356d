#pragma once

#include <functional>

#include "game/popups/AutoPopUp.h"

namespace Quorvel {

/// A self-closing notice that something is not available. Main thread only.
class NotAvailablePopUp : public AutoPopUp {
public:
    static void Describe(Engine::TypeBuilder<NotAvailablePopUp>& /*type*/) {}
    static Engine::Ref<NotAvailablePopUp> Instance();

    /// Replaces the closed handlers by `handler` (none when empty) and opens; an open notice is not reopened.
    void OpenWithCloseEvent(std::function<void(bool)> handler);
};

}  // namespace Quorvel
