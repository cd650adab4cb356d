#pragma once

#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel::ZR2024 {

/// A 2024 question answered from the controller: Validate says yes, Back says no. Input is blocked from the open
/// call until it has started, and again from the answer to the end of closing. Main thread only.
class YesNoLayerPopup : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<YesNoLayerPopup>& type);

    void SetText(const std::string& text);
    void Open(bool pausing) override;
    void StartScene() override;
    void OnClosed() override;

    Engine::Ref<Engine::Text> messageText;
    bool blockNavigation = false;

protected:
    void Update() override;
};

}  // namespace Quorvel::ZR2024
