#pragma once

#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {

/// The app's 2024 colours page. It shares the right-hand menu with the item row: while the page is open the menu
/// slides to the colours and its colour button reads the sub-category's name and leads back; the back button leads
/// to the sub-categories. The palettes open unfolded. Main thread only.
class CustomizationColorsAppState : public CustomizationColorsState {
public:
    static void Describe(Engine::TypeBuilder<CustomizationColorsAppState>& type);

    void InitColors() override;
    void PreStartQv() override;
    void StopQv() override;

    /// Back to the sub-categories when the sub-category holds one item with colours, else to the item row.
    void OnColorButton();
    void OnBackButton();

    Engine::Ref<Engine::Button> colorButton;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::GameObject> rightMenu;
    Engine::Ref<Engine::Text> rightMenuTitle;
};

}  // namespace Quorvel::ZR2024
