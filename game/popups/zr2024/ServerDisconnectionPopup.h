#pragma once

#include "game/popups/ConfirmPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 notice that the stage server has disconnected the app, on the shared stack. Main thread only.
class ServerDisconnectionPopup : public Quorvel::ConfirmPopUp {
public:
    static void Describe(Engine::TypeBuilder<ServerDisconnectionPopup>& /*type*/) {}
    static Engine::Ref<ServerDisconnectionPopup> Instance();
};

}  // namespace Quorvel::ZR2024
