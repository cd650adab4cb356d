#pragma once

#include <functional>

#include "game/popups/zr2024/AutoPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 self-closing "not available" notice. It registers itself as the class-wide one when it is created,
/// and takes neither its UI group nor its hide-at-once timeline then. Main thread only.
class NotAvailablePopUp : public AutoPopUp {
public:
    static void Describe(Engine::TypeBuilder<NotAvailablePopUp>& /*type*/) {}
    static Engine::Ref<NotAvailablePopUp> Instance();
    static void SetInstance(NotAvailablePopUp* popUp);

    void OpenWithCloseEvent(std::function<void(bool)> handler);

protected:
    void Awake() override;
};

}  // namespace Quorvel::ZR2024
