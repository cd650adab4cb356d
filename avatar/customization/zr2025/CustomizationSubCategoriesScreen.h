#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "avatar/customization/zr2025/SubCategoryButton.h"
#include "game/pools/PrefabPool.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class CustomizationCategoriesScreen;
class CustomizationAssetsScreen;

/// The second page of the customisation screen: one button per blend-shape or accessory type of the current
/// category that the catalogue holds. Validating one opens the asset grid, or the colours straight away for an
/// accessory type with a single asset that has colours or chromas. The layout runs `OnCurrentSubCategoryChange` when
/// the current sub-category changes. Main thread only.
class CustomizationSubCategoriesScreen : public AvatarCustomizationScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationSubCategoriesScreen>& type);

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;

    void InitSubCategories();
    void ClearButtons();
    /// Refreshes every badge, or only the given sub-category's, then the current category's.
    void RefreshNew(const std::shared_ptr<SubCategory>& subCategory = nullptr);
    void ToCategories();
    void ToAssets(Engine::GameObject* toSelect);
    void ToColors(Engine::GameObject* toSelect);
    void OnCurrentSubCategoryChange();
    void ScrollTo(Engine::RectTransform* /*element*/) {}
    void ScrollToFirst() {}
    virtual void OnButtonValidate(SubCategoryButton& button);

    const std::vector<Engine::Ref<SubCategoryButton>>& SubCategoriesButtons() const { return m_SubCategoriesButtons; }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<Engine::Transform> subCategoriesParent;
    Engine::Ref<SubCategoryButton> subCategoryButtonPrefab;
    Engine::Ref<CategoryOnChangeVariable> currentCategory;
    Engine::Ref<SubCategoryOnChangeVariable> currentSubCategory;
    Engine::Ref<CustomizationCategoriesScreen> categoriesScreen;
    Engine::Ref<CustomizationAssetsScreen> assetsScreen;
    Engine::Ref<AvatarCustomizationScreen> colorsScreen;

private:
    void SetInteractable(bool interactable) const;
    void AddSubCategory(const std::shared_ptr<SubCategory>& subCategory);

    std::vector<Engine::Ref<SubCategoryButton>> m_SubCategoriesButtons;
    std::unique_ptr<PrefabPool<SubCategoryButton>> _subCategoryButtonPool;
    SubCategoryButton::Handler _onCategoryValidate;
    bool _hoveredSetThisFrame = false;
    Engine::Ref<SubCategoryButton> _hoveredButton;
    Engine::Ref<SubCategoryButton> _selectedButton;
};

}  // namespace Quorvel
