#pragma once

#include <string>

#include "game/popups/ConfirmPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 notice of a lost internet connection, on the shared stack; its description is a term of the layout.
/// Main thread only.
class InternetDisconnectionPopup : public Quorvel::ConfirmPopUp {
public:
    static void Describe(Engine::TypeBuilder<InternetDisconnectionPopup>& type);
    static Engine::Ref<InternetDisconnectionPopup> Instance();

    void StartScene() override;

    std::string DescriptionTerm;
};

}  // namespace Quorvel::ZR2024
