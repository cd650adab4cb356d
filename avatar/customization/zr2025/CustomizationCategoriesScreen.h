#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "avatar/customization/zr2025/CategoryButton.h"
#include "game/pools/PrefabPool.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class CustomizationSubCategoriesScreen;
class CustomizationAssetsScreen;

/// The first page of the customisation screen: one button per enabled category of the content's templates that the
/// catalogue can fill. Validating a category makes a sub-category of its first group current and moves to the
/// sub-category list; the layout runs `OnCurrentCategoryChange` when the current category changes. Its input is
/// released by the customisation screen once everything has loaded. Main thread only.
class CustomizationCategoriesScreen : public AvatarCustomizationScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationCategoriesScreen>& type);

    bool ControlInputs() const override;

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void ResumeHelpers() override;

    void InitCategories(const std::vector<std::shared_ptr<Category>>& templates);
    /// Refreshes the badge of every button, or only of the given category's.
    void RefreshNew(const std::shared_ptr<Category>& category = nullptr);
    void ToSubCategories(const std::shared_ptr<Category>& category, Engine::GameObject* toSelect);
    void ToAssets(Engine::GameObject* toSelect);
    void OnCurrentCategoryChange();
    void OnTitleButtonSelected();
    void OpenTitlePopUp();
    void TitlePopUp_OnPopUpClosed(bool validate);
    void ScrollTo(Engine::RectTransform* element);
    void ScrollToFirst();
    virtual void OnButtonValidate(CategoryButton& button);

    bool CategoriesLoaded() const { return m_CategoriesLoaded; }
    const std::vector<Engine::Ref<CategoryButton>>& CategoriesButtons() const { return m_CategoriesButtons; }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<Engine::Transform> categoriesParent;
    Engine::Ref<CategoryButton> categoryButtonPrefab;
    Engine::Ref<CategoryOnChangeVariable> currentCategory;
    Engine::Ref<SubCategoryOnChangeVariable> currentSubCategory;
    Engine::Ref<Engine::GameObject> subCategoryContent;
    Engine::Ref<CustomizationSubCategoriesScreen> subCategoriesScreen;
    Engine::Ref<CustomizationAssetsScreen> assetsScreen;
    Engine::Ref<AvatarCustomizationScreen> colorsScreen;
    /// The titles button; its badge is refreshed when the titles pop-up closes.
    Engine::Ref<Engine::Behaviour> titlesButton;

private:
    void OnButtonDeselected(CategoryButton& button);
    void SetInteractable(bool interactable) const;

    bool m_CategoriesLoaded = false;
    std::vector<Engine::Ref<CategoryButton>> m_CategoriesButtons;
    std::unique_ptr<PrefabPool<CategoryButton>> _categoryButtonPool;
    // Never made: selecting a category only makes it current.
    CategoryButton::Handler _onCategorySelected;
    CategoryButton::Handler _onCategoryDeselected;
    CategoryButton::Handler _onCategoryValidate;
    bool _hoveredSetThisFrame = false;
    Engine::Ref<CategoryButton> _hoveredButton;
    bool _labelLocked = false;
};

}  // namespace Quorvel
