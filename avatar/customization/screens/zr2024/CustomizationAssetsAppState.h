#pragma once

#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "engine/core/object/Routine.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
class UI_CommonAnimator;
}  // namespace QBGame

namespace Quorvel::ZR2024 {

/// The app's 2024 item row: a colour button that is offered only while the worn item can be coloured, a back button,
/// and the row scrolled so that the worn item shows. Main thread only.
class CustomizationAssetsAppState : public CustomizationAssetsState {
public:
    static void Describe(Engine::TypeBuilder<CustomizationAssetsAppState>& type);

    void InitAssets() override;
    void StopQv() override;
    /// The base's, then the colour button is offered exactly when the worn item is unlocked and has colours.
    void OnAssetEquipped(PersonalizationSetter* setter) override;

    /// Plays "NoColorAnim" when the offer changes.
    void SetColorButtonActive(bool active);
    /// The colours of the worn accessory, when it is unlocked and has colours.
    void OnColorButton();
    void OnBackButton();
    /// Puts the worn item in view at the end of the frame; ends without scrolling when a part of the row is missing.
    Engine::Routine ScrollToSelected();
    /// Its position among the item buttons of the row; 0 when it is not there.
    int GetEquippedSetterIndex() const;

    bool ColorButtonActive() const { return m_ColorButtonActive; }

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> colorButton;
    Engine::Ref<QBGame::UI_CommonAnimator> rightMenuAnimator;

private:
    bool m_ColorButtonActive = true;
};

}  // namespace Quorvel::ZR2024
