#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/customization/zr2024/SubCategoryButton.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/binding/variables/Families.h"
#include "game/pools/zr2024/PrefabPool.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel::ZR2024 {

class AvatarRender;
class CustomizationAssetsState;
class CustomizationCategoriesState;
class CustomizationColorsState;
class CustomizationRandomState;

/// The sub-category list of the 2024 customisation: one pooled button for each kind of item of the current category
/// that the avatar offers. Validating one opens its items. Main thread only.
class CustomizationSubCategoriesState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationSubCategoriesState>& type);

    void InitSubCategories();
    void ClearButtons();
    void RefreshNew(const SubCategory* subCategory);
    /// Not handed to the buttons: their selection sets the current sub-category instead.
    void OnButtonSelected(SubCategoryButton* button);
    void OnButtonDeselected(SubCategoryButton* button);
    void OnButtonValidate(SubCategoryButton* button);
    void OnCurrentSubCategoryChange();
    /// Opens the colours page with the content that `OnCurrentSubCategoryChange` built for it.
    void ToColors(Engine::GameObject* toSelect);
    void ToAssets(Engine::GameObject* toSelect);
    void ToCategories();
    void ScrollTo(Engine::GameObject*) {}

    const std::vector<Engine::Ref<SubCategoryButton>>& SubCategoriesButtons() const { return m_SubCategoriesButtons; }

    void InitQv() override;
    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> subCategoriesParent;
    Engine::Ref<SubCategoryButton> subCategoryTemplate;
    Engine::Ref<Engine::GameObject> assetsContainer;
    Engine::Ref<Engine::GameObject> colorsAndChromas;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toAssets;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toColors;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toSubCategories;
    Engine::Ref<CategoryVariable> currentCategory;
    Engine::Ref<SubCategoryVariable> currentSubCategory;
    Engine::Ref<CustomizationCategoriesState> categoriesState;
    Engine::Ref<CustomizationAssetsState> assetsState;
    Engine::Ref<CustomizationColorsState> colorsState;
    Engine::Ref<CustomizationRandomState> randomState;

private:
    void SetInteractable(bool interactable);

    Engine::Ref<AvatarRender> _avatarRender;
    std::vector<Engine::Ref<SubCategoryButton>> m_SubCategoriesButtons;
    std::unique_ptr<PrefabPool<SubCategoryButton>> _subCategoryButtonPool;
    Engine::Ref<SubCategoryButton> _selectedButton;
};

}  // namespace Quorvel::ZR2024
