#pragma once

#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 confirmation on the 2024 stack: one button, texts emptied when it closes. Main thread only.
class ConfirmPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<ConfirmPopUp>& type);
    static Engine::Ref<ConfirmPopUp> Instance();

    void SetTitleText(const std::string& text);
    void SetDescriptionText(const std::string& text);
    void OnClicked();
    void StartScene() override;
    void OnClosed() override;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;
};

}  // namespace Quorvel::ZR2024
