#pragma once

#include "game/popups/NoticeTexts.h"
#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 confirmation on the 2024 stack: one button, texts emptied when it closes. Main thread only.
class ConfirmPopUp : public NoticeTexts<LayerPopUp> {
public:
    static void Describe(Engine::TypeBuilder<ConfirmPopUp>& type);
    static Engine::Ref<ConfirmPopUp> Instance();

    void OnClicked();
    void StartScene() override;
    void OnClosed() override;
};

}  // namespace Quorvel::ZR2024
