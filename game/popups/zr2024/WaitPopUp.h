#pragma once

#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 wait notice on the 2024 stack: blocks input while it runs; Back does nothing. Main thread only.
class WaitPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<WaitPopUp>& type);
    static Engine::Ref<WaitPopUp> Instance();

    void SetTitleText(const std::string& text);
    /// Also shows the title exactly when it has text: set the title first.
    void SetDescriptionText(const std::string& text);
    void StartScene() override;
    void OnClosed() override;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;
    bool inputsBlocked = false;

protected:
    void Update() override {}
};

}  // namespace Quorvel::ZR2024
