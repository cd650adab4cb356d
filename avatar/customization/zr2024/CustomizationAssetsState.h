#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/variables/Families.h"
#include "game/pools/zr2024/PrefabPool.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel {
class AutoScrollRect;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class Accessory;
class AvatarRender;
class CustomizationColorsState;
class CustomizationRandomState;
class CustomizationSubCategoriesState;
struct AccessoriesList;

/// The item grid of the 2024 customisation: one pooled `PersonalizationSetter` for each item of the current
/// sub-category that the avatar offers, rebuilt on every entry. Main thread only.
class CustomizationAssetsState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationAssetsState>& type);

    /// Rebuilds the grid for the current sub-category.
    virtual void InitAssets();
    void ClearButtons();
    void RefreshActiveSettersAnimators();
    /// The worn item's badges, then the current sub-category's.
    void RefreshNew();
    /// Back to the sub-categories, or to the categories when the category has a single sub-category.
    void GoBack();
    void OnScrollEnded();
    /// The colours page of the worn accessory, for the layout's colours button.
    void OpenColors();

    /// Not handed to the setters.
    void OnAssetSelected(PersonalizationSetter* setter);
    void OnAssetDeselected(PersonalizationSetter* setter);
    /// The setter becomes the worn one. Virtual so that the app's variant also offers its colour button.
    virtual void OnAssetEquipped(PersonalizationSetter* setter);

    const std::vector<Engine::Ref<PersonalizationSetter>>& AssetsButtons() const { return m_AssetsButtons; }
    const Engine::Ref<PersonalizationSetter>& EquippedSetter() const { return _equippedSetter; }

    void InitQv() override;
    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toSubCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toColors;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toAssets;
    Engine::Ref<CustomizationSubCategoriesState> subCategoriesState;
    Engine::Ref<CustomizationColorsState> colorsState;
    Engine::Ref<CustomizationRandomState> randomState;
    Engine::Ref<CategoryVariable> currentCategory;
    Engine::Ref<SubCategoryVariable> currentSubCategory;
    Engine::Ref<Engine::Transform> avatarGuide;
    Quorvel::Link::LinkableColor CategoryColorBright;
    Quorvel::Link::LinkableColor CategoryColorDark;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> assetsContainer;
    Engine::Ref<Engine::Transform> assetsAssembly;
    Engine::Ref<PersonalizationSetter> assetTemplate;
    int nbButtonsPerLine = 3;
    Engine::Ref<AutoScrollRect> autoScrollAssets;
    Engine::Ref<Engine::Text> assetsTitle;
    Engine::Ref<Engine::Text> colorsHelper;
    Engine::Ref<Engine::GameObject> newColors;
    /// Shown while the worn item can be recoloured; it calls `OpenColors`.
    Engine::Ref<Engine::GameObject> colorsEntry;
    Engine::Ref<Engine::Image> subCategoryIcon;
    Engine::Ref<PersonalizationIconDatabase> iconDatabase;

protected:
    /// Prepares the colours page with `accessory` when there is one, and opens it.
    void ToColors(std::shared_ptr<Accessory> accessory, const AccessoriesList* list, Engine::GameObject* toSelect);

    Engine::Ref<PersonalizationSetter> _equippedSetter;

private:
    Engine::Ref<PersonalizationSetter> AddSetter(int value, const std::string& name);
    void SetInteractable(bool interactable);
    void ShowColorButton();

    Engine::Ref<AvatarRender> _avatarRender;
    std::vector<Engine::Ref<PersonalizationSetter>> m_AssetsButtons;
    std::unique_ptr<PrefabPool<PersonalizationSetter>> _personalizationSetterPool;
    Engine::Ref<PersonalizationSetter> _hoveredAsset;
};

}  // namespace Quorvel::ZR2024
