/*
 * Builds the sub-category list of the current category and turns a click on it into a page change.
 * `InitSubCategories` makes a shared `SubCategory` and a pooled button for each held entry. A
 * click first sets the current sub-category and then comes back through `_onCategoryValidate` to
 * `OnButtonValidate`, which opens the colours or the asset grid. `OnCurrentSubCategoryChange`
 * fills the grid and, for a single asset with colours, the colour rows. `InitQv` has to run first,
 * since it creates the pool and the handler that the buttons depend on.
 */
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CatalogueKeys.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/customization/zr2025/ICustomizationColors.h"
#include "engine/audio/events/SoundEvents.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationSubCategoriesScreen> c_CustomizationSubCategoriesScreenType(
    "Quorvel.CustomizationSubCategoriesScreen");

// The layout field has the base screen type, so the colours interface is found by a cast at run
// time. An empty reference or a page without that interface gives null, which callers must test.
ICustomizationColors* ColorsOf(const Engine::Ref<AvatarCustomizationScreen>& screen) {
    return dynamic_cast<ICustomizationColors*>(screen.Get());
}

}  // namespace

void CustomizationSubCategoriesScreen::Describe(Engine::TypeBuilder<CustomizationSubCategoriesScreen>& type) {
    type.Field("poolReleased", &CustomizationSubCategoriesScreen::poolReleased);
    type.Field("autoScroll", &CustomizationSubCategoriesScreen::autoScroll);
    type.Field("subCategoriesParent", &CustomizationSubCategoriesScreen::subCategoriesParent);
    type.Field("subCategoryButtonPrefab", &CustomizationSubCategoriesScreen::subCategoryButtonPrefab);
    type.Field("currentCategory", &CustomizationSubCategoriesScreen::currentCategory);
    type.Field("currentSubCategory", &CustomizationSubCategoriesScreen::currentSubCategory);
    type.Field("categoriesScreen", &CustomizationSubCategoriesScreen::categoriesScreen);
    type.Field("assetsScreen", &CustomizationSubCategoriesScreen::assetsScreen);
    type.Field("colorsScreen", &CustomizationSubCategoriesScreen::colorsScreen);
    type.Method("ToCategories", &CustomizationSubCategoriesScreen::ToCategories);
    type.Method("OnCurrentSubCategoryChange", &CustomizationSubCategoriesScreen::OnCurrentSubCategoryChange);
}

void CustomizationSubCategoriesScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void CustomizationSubCategoriesScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    AvatarCustomizationScreen::InitQv(allowMainUserUI, screen);
    // Created before any button exists: `InitSubCategories` gives up without the pool, and
    // `AddSubCategory` copies the handler into each button it takes out.
    _subCategoryButtonPool = std::make_unique<PrefabPool<SubCategoryButton>>(subCategoryButtonPrefab, poolReleased);
    _onCategoryValidate = [this](SubCategoryButton& button) { OnButtonValidate(button); };
    SetInteractable(false);
}

void CustomizationSubCategoriesScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    // Only an empty list is built here, so reopening the page keeps its buttons. When the category
    // changes, `InitSubCategories` or `ClearButtons` has to be called, or the old category's
    // buttons stay.
    if (m_SubCategoriesButtons.empty()) {
        InitSubCategories();
    }
    SetInteractable(true);
    // Kept buttons still show the badges of their last refresh, so all of them are read again on
    // opening.
    RefreshNew();
}

void CustomizationSubCategoriesScreen::InitHelpers() {
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(GetEdition())) {
        hints->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, false);
    }
}

void CustomizationSubCategoriesScreen::StopQv(Engine::PlayableDirector* transition, bool /*isStopScene*/) {
    // The hide timeline plays even when the whole screen stops.
    AvatarCustomizationScreen::StopQv(transition, false);
    // Input stays off until `PreAwakeQv` or `InitSubCategories` turns it on again.
    SetInteractable(false);
}

void CustomizationSubCategoriesScreen::ClearButtons() {
    if (_subCategoryButtonPool) {
        _subCategoryButtonPool->ReleaseAll();
    }
    // Dropped together with the release, so that no button back in the pool is still refreshed or
    // counted, and `PreAwakeQv` sees an empty list and rebuilds it.
    m_SubCategoriesButtons.clear();
}

void CustomizationSubCategoriesScreen::InitSubCategories() {
    SetInteractable(true);
    ClearButtons();
    const std::shared_ptr<Category> category = CategoryOnChangeVariable::Read(currentCategory.Get());
    // The old buttons are already released here, so a missing category leaves an empty list, and
    // the next `PreAwakeQv` tries again.
    if (!category || !_subCategoryButtonPool) {
        return;
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    for (const SubCategoriesTemplate& group : category->subCategories) {
        CatalogueKeys::VisitHeldEntries(catalogue.Get(), group, [&](const auto& entry) {
            // A new object for each entry, even when the same category is built twice. Comparisons
            // by pointer therefore fail for a `SubCategory` kept from before a rebuild.
            auto subCategory = std::make_shared<SubCategory>();
            subCategory->Init(entry.type, group.custoType, entry, category);
            AddSubCategory(subCategory);
            return false;
        });
    }
}

void CustomizationSubCategoriesScreen::AddSubCategory(const std::shared_ptr<SubCategory>& subCategory) {
    const Engine::Ref<SubCategoryButton> button = _subCategoryButtonPool->Get();
    button->Init(subCategory, subCategoriesParent.Get());
    button->SetIcon(subCategory->icon);
    // A pooled button may carry callbacks from an earlier use, so all three are overwritten.
    button->OnSelected = nullptr;
    button->OnDeselected = nullptr;
    button->OnValidate = _onCategoryValidate;
    m_SubCategoriesButtons.push_back(button);
    // `Init` parents the button without changing its local position, so a depth left from the
    // prefab or an earlier use is removed afterwards to keep the button in its parent's plane.
    Engine::Vector3 position = button->GetTransform()->LocalPosition();
    position.z = 0.0f;
    button->GetTransform()->SetLocalPosition(position);
}

void CustomizationSubCategoriesScreen::RefreshNew(const std::shared_ptr<SubCategory>& subCategory) {
    for (const Engine::Ref<SubCategoryButton>& button : m_SubCategoriesButtons) {
        // Null selects every button; otherwise the match is by identity, not by Id. The category
        // badge below is refreshed even when no button matches.
        if (button && (!subCategory || button->GetSubCategory() == subCategory)) {
            button->RefreshNew();
        }
    }
    if (categoriesScreen) {
        categoriesScreen->RefreshNew(CategoryOnChangeVariable::Read(currentCategory.Get()));
    }
}

// Chooses the page by asset count and colours. An accessory type with 1 asset that has chromas
// opens the colours; with 1 plain asset, or with 5, it opens the grid. Blend shapes go to the grid
// whatever their count.
void CustomizationSubCategoriesScreen::OnButtonValidate(SubCategoryButton& button) {
    const std::shared_ptr<SubCategory>& subCategory = button.GetSubCategory();
    if (subCategory && subCategory->custoType == CustomizationAsset::Type::Accessory &&
        subCategory->GetAssetsAmount() == 1) {
        const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
        ICustoAssetsSubDatabase* database =
            catalogue ? catalogue->GetSubDatabase(CustomizationAsset::Type::Accessory, subCategory->index) : nullptr;
        const auto accessory =
            database ? std::dynamic_pointer_cast<Accessory>(database->GetAsset(0)) : std::shared_ptr<Accessory>();
        if (accessory && accessory->HasColorsOrChromas()) {
            ToColors(button.GetGameObject());
        } else {
            // Also while the accessory's load is still in flight: the grid shows it once it answers.
            ToAssets(button.GetGameObject());
        }
        const AvatarCustomization* screen = AvatarCustomization::Instance();
        const auto controller = screen ? screen->GetPlayerAvatarController() : nullptr;
        // The page has changed by now whether or not this succeeds: without a controller or a
        // loaded accessory, nothing is put on.
        if (controller && accessory) {
            // Wearing the only asset of the type is no change of the look.
            controller->SetCustomization(accessory, true);
        }
    } else {
        ToAssets(button.GetGameObject());
    }
    _hoveredButton = nullptr;
}

void CustomizationSubCategoriesScreen::ToColors(Engine::GameObject* toSelect) {
    firstSelected = toSelect;
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::ColorsAndChromas,
                              AvatarCustomizationTransition::SubCategoriesToColors);
    }
    // `OnCurrentSubCategoryChange` may already have built the rows for the worn accessory, so the
    // page is told not to build them again when it starts.
    if (ICustomizationColors* colors = ColorsOf(colorsScreen)) {
        colors->SetInitColorsOnPreStart(false);
    }
}

void CustomizationSubCategoriesScreen::ToAssets(Engine::GameObject* toSelect) {
    firstSelected = toSelect;
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::Assets, AvatarCustomizationTransition::SubCategoriesToAssets);
    }
}

void CustomizationSubCategoriesScreen::ToCategories() {
    Engine::Audio::SoundEvents::Instance().PlayOneShot("event:/Avatar/Customization/BackSubCategories");
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::Categories,
                              AvatarCustomizationTransition::SubCategoriesToCategories);
    }
    // The empty case is tested first because `front()` on an empty vector is undefined.
    _selectedButton = m_SubCategoriesButtons.empty() ? nullptr : m_SubCategoriesButtons.front();
}

void CustomizationSubCategoriesScreen::OnCurrentSubCategoryChange() {
    const std::shared_ptr<SubCategory> subCategory = SubCategoryOnChangeVariable::Read(currentSubCategory.Get());
    // A sub-category with an empty Id counts as none: the grid forgets its first selection and the
    // colours are cleared, while the grid's setters are left as they are.
    if (!subCategory || subCategory->Id.empty()) {
        if (assetsScreen) {
            assetsScreen->firstSelected = nullptr;
        }
        if (ICustomizationColors* colors = ColorsOf(colorsScreen)) {
            colors->Clear();
        }
        return;
    }
    if (!assetsScreen || !assetsScreen->Container()) {
        return;
    }
    // Has to come before the count below, which reads the setters for the new sub-category.
    assetsScreen->InitAssets();
    AssetsContainer& grid = *assetsScreen->Container();
    // With one setter there is nothing to choose, so the grid is hidden; with 12 it is shown and
    // the method ends at the next test. That test checks `single` first, so `front()` is never
    // reached on an empty grid.
    const bool single = grid.Setters.size() == 1;
    grid.Show(!single);
    grid.RefreshActiveSettersAnimators();
    if (!single || !grid.Setters.front() || !grid.Setters.front()->HasColors()) {
        return;
    }
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto controller = screen ? screen->GetPlayerAvatarController() : nullptr;
    // The colours apply to the accessory worn for this type, not to the setter's asset. If none is
    // worn, the colours page is left untouched.
    const auto worn = controller ? controller->GetCurrentCustomization<Accessory>(CustomizationAsset::Type::Accessory,
                                                                                  subCategory->index)
                                 : nullptr;
    ICustomizationColors* colors = ColorsOf(colorsScreen);
    if (worn && colors != nullptr) {
        colors->SetColorsPosition(true);
        colors->ShowColors(true);
        // The accessory is set before the rows are rebuilt, because they are made for the current
        // accessory.
        colors->SetCurrentAccessory(worn);
        colors->SetColorButtons();
    }
}

}  // namespace Quorvel
