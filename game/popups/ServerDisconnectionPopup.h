#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// The notice that the server has disconnected the app, with a description given by its opener. Main thread only.
class ServerDisconnectionPopup : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<ServerDisconnectionPopup>& type);
    static Engine::Ref<ServerDisconnectionPopup> Instance();

    using LayerPopUp::Close;
    /// The button: closes with `validate`.
    void Close();
    void InitHelpers() override;
    void SetDescriptionText(const std::string& text);

    Engine::Ref<Engine::Text> Description;
};

}  // namespace Quorvel
