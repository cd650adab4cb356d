#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// A question answered Yes (`validate`) or No. Its texts are emptied once the closed handlers have run.
/// Main thread only.
class YesNoPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<YesNoPopUp>& type);
    static Engine::Ref<YesNoPopUp> Instance();

    void SetTitleText(const std::string& text);
    virtual void SetDescriptionText(const std::string& text);
    virtual void OnYesClicked();
    virtual void OnNoClicked();
    void InitHelpers() override;
    bool ReplaceTitle() const override { return false; }
    void OnClosed() override;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;
};

}  // namespace Quorvel
