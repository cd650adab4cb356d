#pragma once

#include "game/popups/YesNoPopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 yes/no question on the shared stack: no hints of its own, the layer's title kept, and the title shown
/// only when it has text. Main thread only.
class YesNoPopUp : public Quorvel::YesNoPopUp {
public:
    static void Describe(Engine::TypeBuilder<YesNoPopUp>& /*type*/) {}
    static Engine::Ref<YesNoPopUp> Instance();

    void SetDescriptionText(const std::string& text) override;
    void StartScene() override;
    void InitHelpers() override { PopUp::InitHelpers(); }
    bool ReplaceTitle() const override { return ScreenBehaviour::ReplaceTitle(); }
};

}  // namespace Quorvel::ZR2024
