#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// A notice with a title, a description and one button that confirms it. Main thread only.
class ConfirmPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<ConfirmPopUp>& type);
    static Engine::Ref<ConfirmPopUp> Instance();

    void SetTitleText(const std::string& text);
    void SetDescriptionText(const std::string& text);
    /// The button: closes with `validate`.
    virtual void OnClicked();
    void InitHelpers() override;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;
};

}  // namespace Quorvel
