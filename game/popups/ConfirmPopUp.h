#pragma once

#include "game/popups/LayerPopUp.h"
#include "game/popups/NoticeTexts.h"

namespace Quorvel {

/// A notice with a title, a description and one button that confirms it. Main thread only.
class ConfirmPopUp : public NoticeTexts<LayerPopUp> {
public:
    static void Describe(Engine::TypeBuilder<ConfirmPopUp>& type);
    static Engine::Ref<ConfirmPopUp> Instance();

    /// The button: closes with `validate`.
    virtual void OnClicked();
    void InitHelpers() override;
};

}  // namespace Quorvel
