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

/// The sub-category list of the 2024 customisation: one pooled button for each kind of item of the current category
/// that the avatar offers. Validating one opens its items. Main thread only.
class CustomizationSubCategoriesState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationSubCategoriesState>& type);

    void InitSubCategories();
    void ClearButtons();
    void RefreshNew(const SubCategory* subCategory);
    void OnButtonValidate(SubCategoryButton* button);
    void OnCurrentSubCategoryChange();
    void ToAssets(Engine::GameObject* toSelect);
    void ToCategories();

    const std::vector<Engine::Ref<SubCategoryButton>>& SubCategoriesButtons() const { return m_SubCategoriesButtons; }

    void InitQv() override;
    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> subCategoriesParent;
    Engine::Ref<SubCategoryButton> subCategoryTemplate;
    Engine::Ref<Engine::GameObject> assetsContainer;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toAssets;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toSubCategories;
    Engine::Ref<CategoryVariable> currentCategory;
    Engine::Ref<SubCategoryVariable> currentSubCategory;
    Engine::Ref<CustomizationAssetsState> assetsState;

private:
    void SetInteractable(bool interactable);

    Engine::Ref<AvatarRender> _avatarRender;
    std::vector<Engine::Ref<SubCategoryButton>> m_SubCategoriesButtons;
    std::unique_ptr<PrefabPool<SubCategoryButton>> _subCategoryButtonPool;
    Engine::Ref<SubCategoryButton> _selectedButton;
};

}  // namespace Quorvel::ZR2024
