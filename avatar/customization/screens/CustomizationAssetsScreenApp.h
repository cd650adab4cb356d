#pragma once

#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Quorvel {}  // namespace Quorvel
namespace QBGame {
class UI_CommonAnimator;
}  // namespace QBGame
namespace Quorvel {

/// The app's item grid: a back button that slides the right-hand menu away, the sub-category's icon, a separator
/// shown while the worn item of a longer list has colours, and the row scrolled to the worn item. Main thread only.
class CustomizationAssetsScreenApp : public CustomizationAssetsScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationAssetsScreenApp>& type);

    void InitAssets() override;
    void OnAssetEquipped(CustomizationSetter& setter) override;
    void OnBackButton();
    /// Opens the colours of the worn item; nothing when it has none.
    void OpenColors();

    /// The row's x for the worn item one frame after the grid opened; empty when there is no horizontal row or no
    /// worn item.
    std::optional<float> ScrolledRowX() const;

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<QBGame::UI_CommonAnimator> rightMenuAnimator;
    Engine::Ref<Engine::GameObject> separator;
    Engine::Ref<Engine::Image> subCategoryIcon;

private:
    void ScrollRowToEquipped();
};

}  // namespace Quorvel
