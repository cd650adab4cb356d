#pragma once

#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// The notice that the internet connection is lost; its texts come from the layout. Main thread only.
class InternetDisconnectionPopup : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<InternetDisconnectionPopup>& type);
    static Engine::Ref<InternetDisconnectionPopup> Instance();

    using LayerPopUp::Close;
    /// The button: closes with `validate`.
    void Close();
    void InitHelpers() override;
};

}  // namespace Quorvel
