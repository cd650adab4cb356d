/*
 * Builds the category buttons and decides what the later pages hold for the chosen category.
 * InitCategories takes the buttons from a pool, and validating one leads through OnButtonValidate
 * to ToSubCategories, which writes the shared category and sub-category variables and then changes
 * the state. A changed category is answered by OnCurrentCategoryChange, which clears or refills
 * the sub-category list and, for a single entry, the asset grid too. InitQv must run before
 * InitCategories, because it makes the pool and the handlers.
 */
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"

#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CatalogueKeys.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/customization/zr2025/ICustomizationColors.h"
#include "avatar/customization/zr2025/INewBadge.h"
#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationCategoriesScreen> c_CustomizationCategoriesScreenType(
    "Quorvel.CustomizationCategoriesScreen");

}  // namespace

void CustomizationCategoriesScreen::Describe(Engine::TypeBuilder<CustomizationCategoriesScreen>& type) {
    type.Field("poolReleased", &CustomizationCategoriesScreen::poolReleased);
    type.Field("autoScroll", &CustomizationCategoriesScreen::autoScroll);
    type.Field("categoriesParent", &CustomizationCategoriesScreen::categoriesParent);
    type.Field("categoryButtonPrefab", &CustomizationCategoriesScreen::categoryButtonPrefab);
    type.Field("currentCategory", &CustomizationCategoriesScreen::currentCategory);
    type.Field("currentSubCategory", &CustomizationCategoriesScreen::currentSubCategory);
    type.Field("subCategoryContent", &CustomizationCategoriesScreen::subCategoryContent);
    type.Field("subCategoriesScreen", &CustomizationCategoriesScreen::subCategoriesScreen);
    type.Field("assetsScreen", &CustomizationCategoriesScreen::assetsScreen);
    type.Field("colorsScreen", &CustomizationCategoriesScreen::colorsScreen);
    type.Field("titlesButton", &CustomizationCategoriesScreen::titlesButton);
    // The layout calls this by name when the current category changes, so without this entry the
    // other pages wouldn't follow the variable.
    type.Method("OnCurrentCategoryChange", &CustomizationCategoriesScreen::OnCurrentCategoryChange);
    type.Method("OnTitleButtonSelected", &CustomizationCategoriesScreen::OnTitleButtonSelected);
    type.Method("OpenTitlePopUp", &CustomizationCategoriesScreen::OpenTitlePopUp);
    type.Method("TitlePopUp_OnPopUpClosed", &CustomizationCategoriesScreen::TitlePopUp_OnPopUpClosed);
    type.Method("ScrollTo", &CustomizationCategoriesScreen::ScrollTo);
    type.Method("ScrollToFirst", &CustomizationCategoriesScreen::ScrollToFirst);
}

bool CustomizationCategoriesScreen::ControlInputs() const {
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    // A missing customisation screen counts as not ready, so input stays held.
    return screen != nullptr && screen->CanReleaseInput();
}

void CustomizationCategoriesScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void CustomizationCategoriesScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    AvatarCustomizationScreen::InitQv(allowMainUserUI, screen);
    _categoryButtonPool = std::make_unique<PrefabPool<CategoryButton>>(categoryButtonPrefab, poolReleased);
    // The handlers capture this page, so a button must not call them after the page is gone.
    _onCategoryDeselected = [this](CategoryButton& button) { OnButtonDeselected(button); };
    _onCategoryValidate = [this](CategoryButton& button) { OnButtonValidate(button); };
    SetInteractable(false);
}

void CustomizationCategoriesScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    if (const std::shared_ptr<Category> current = CategoryOnChangeVariable::Read(currentCategory.Get())) {
        for (const Engine::Ref<CategoryButton>& button : m_CategoriesButtons) {
            // Compares ids, so the button is found even if the current category is another object
            // with the same id.
            if (button && button->GetCategory() && button->GetCategory()->Id == current->Id) {
                firstSelected = button->GetGameObject();
            }
        }
    }
    // Buttons are built only while there are none. InitCategories resets the current category, so
    // running it at every start would lose the player's place. If no template gave a button, the
    // next start tries again.
    if (m_CategoriesButtons.empty()) {
        if (const AvatarCustomization* screen = AvatarCustomization::Instance()) {
            InitCategories(screen->categoriesTemplate);
        }
    }
    SetInteractable(true);
    RefreshNew();
}

void CustomizationCategoriesScreen::InitHelpers() {
    AvatarCustomizationScreen::InitHelpers();
    ResumeHelpers();
}

void CustomizationCategoriesScreen::ResumeHelpers() {
    AddEditingHelpers(true);
}

void CustomizationCategoriesScreen::InitCategories(const std::vector<std::shared_ptr<Category>>& templates) {
    // No pool means InitQv hasn't run; CategoriesLoaded then reports false and the old state is
    // left alone.
    if (!_categoryButtonPool) {
        m_CategoriesLoaded = false;
        return;
    }
    SetInteractable(true);
    // The pool takes its buttons back before the list drops its references, so a rebuild can use
    // them again.
    _categoryButtonPool->ReleaseAll();
    m_CategoriesButtons.clear();
    if (currentCategory) {
        // Going from a category to null is a change that leads OnCurrentCategoryChange to empty
        // the sub-category list, so nothing from before the rebuild stays there.
        currentCategory->SetValue(nullptr);
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    for (const std::shared_ptr<Category>& category : templates) {
        if (!category || !category->enabled) {
            continue;
        }
        bool listed = false;
        for (const SubCategoriesTemplate& group : category->subCategories) {
            // The visitor accepts whatever entry it gets, so the result only says whether the
            // catalogue holds something for this group. One such group is enough: with two groups
            // of which only the second is held, the category is listed, while a category without
            // groups never is.
            listed = CatalogueKeys::VisitHeldEntries(catalogue.Get(), group, [](const auto&) { return true; });
            if (listed) {
                break;
            }
        }
        if (!listed) {
            continue;
        }
        const Engine::Ref<CategoryButton> button = _categoryButtonPool->Get();
        // A pooled button may have served another category, so its category, graphics and handlers
        // are all set again.
        button->Init(category, categoriesParent.Get(), category->subCategories);
        button->SetGraphics(category->ColorBright, category->ColorDark, category->IconButton);
        button->OnSelected = _onCategorySelected;
        button->OnDeselected = _onCategoryDeselected;
        button->OnValidate = _onCategoryValidate;
        m_CategoriesButtons.push_back(button);
        Engine::Vector3 position = button->GetTransform()->LocalPosition();
        // Only the depth is reset, which puts the button in its parent's plane; x and y stay as
        // they are.
        position.z = 0.0f;
        button->GetTransform()->SetLocalPosition(position);
    }
    // Also true when no category passed the checks: it says that the build ran, not that there are
    // buttons.
    m_CategoriesLoaded = true;
}

void CustomizationCategoriesScreen::RefreshNew(const std::shared_ptr<Category>& category) {
    for (const Engine::Ref<CategoryButton>& button : m_CategoriesButtons) {
        // Unlike the search in PreAwakeQv, this compares the objects themselves, so a copy with
        // the same id refreshes nothing. Null stands for every button.
        if (button && (!category || button->GetCategory() == category)) {
            button->RefreshNew();
        }
    }
}

void CustomizationCategoriesScreen::OnButtonDeselected(CategoryButton& /*button*/) {
    _hoveredButton = nullptr;
    // Once ToSubCategories has set the lock, a deselection no longer hides the assets. Moving to
    // the next page can take the selection off the button, and the container should survive that.
    if (!_labelLocked && assetsScreen && assetsScreen->Container()) {
        assetsScreen->Container()->Show(false);
    }
}

void CustomizationCategoriesScreen::OnButtonValidate(CategoryButton& button) {
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    // A second press during a transition would rewrite the current category and ask for another
    // state change halfway through the first.
    if (screen != nullptr && screen->IsInTransition()) {
        return;
    }
    _hoveredButton = nullptr;
    ToSubCategories(button.GetCategory(), button.GetGameObject());
}

// Writes the variables first and changes the state last, so the next page finds its category in
// place. A category that is null or has no groups leaves the sub-category as it was, but the state
// still changes.
void CustomizationCategoriesScreen::ToSubCategories(const std::shared_ptr<Category>& category,
                                                    Engine::GameObject* toSelect) {
    _labelLocked = true;
    if (currentCategory) {
        // Comes before the sub-category is written: the handler of this change may set a
        // sub-category of its own, and if it runs at once, the one made below replaces it.
        currentCategory->SetValue(category);
    }
    if (category && !category->subCategories.empty()) {
        const SubCategoriesTemplate& group = category->subCategories.front();
        const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
        // A new object each time: the variable compares by identity, so validating the same
        // category twice still counts as a change of sub-category.
        auto subCategory = std::make_shared<SubCategory>();
        const bool found = CatalogueKeys::VisitHeldEntries(catalogue.Get(), group, [&](const auto& entry) {
            // One held entry is enough to describe the sub-category; returning true reports it as
            // found.
            subCategory->Init(entry.type, group.custoType, entry, category);
            return true;
        });
        if (!found) {
            // Even without an entry, readers of the variable need the type and the category; the
            // asset page's StopQv, for one, reads the type. The move goes on after the error is
            // logged.
            subCategory->custoType = group.custoType;
            subCategory->_category = category;
            Engine::Log::Error(group.custoType == CustomizationAsset::Type::Blendshape
                                   ? "No blendshape in database correspond to the template list"
                                   : "No accessory in database correspond to the template list",
                               this);
        }
        if (currentSubCategory) {
            currentSubCategory->SetValue(subCategory);
        }
    }
    firstSelected = toSelect;
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::SubCategories,
                              AvatarCustomizationTransition::CategoriesToSubCategories);
    }
}

// Writes neither variable, so the category and sub-category must already be current when this is
// called.
void CustomizationCategoriesScreen::ToAssets(Engine::GameObject* toSelect) {
    firstSelected = toSelect;
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::Assets, AvatarCustomizationTransition::CategoriesToAssets);
    }
}

void CustomizationCategoriesScreen::OnCurrentCategoryChange() {
    const std::shared_ptr<Category> current = CategoryOnChangeVariable::Read(currentCategory.Get());
    // A category with an empty id is treated like no category: the sub-category buttons go, and
    // the asset page forgets its first selection, which belonged to the earlier grid.
    if (!current || current->Id.empty()) {
        if (subCategoriesScreen) {
            subCategoriesScreen->ClearButtons();
        }
        if (assetsScreen) {
            assetsScreen->firstSelected = nullptr;
        }
        return;
    }
    if (!subCategoriesScreen) {
        return;
    }
    // Must run before the buttons are counted, since it fills the list for the new category.
    subCategoriesScreen->InitSubCategories();
    const auto& buttons = subCategoriesScreen->SubCategoriesButtons();
    const bool single = buttons.size() == 1;
    if (assetsScreen && assetsScreen->Container()) {
        // With exactly one sub-category the grid can be shown at once; with none or with four,
        // say, it stays hidden because there is no single choice to show.
        assetsScreen->Container()->Show(single);
    }
    if (single) {
        if (currentSubCategory && buttons.front()) {
            // Must come before InitAssets, which reads this variable to build the grid.
            currentSubCategory->SetValue(buttons.front()->GetSubCategory());
        }
        if (assetsScreen) {
            assetsScreen->InitAssets();
        }
    }
}

void CustomizationCategoriesScreen::OnTitleButtonSelected() {
    if (currentCategory) {
        currentCategory->SetValue(nullptr);
    }
    // Called directly because setting null when the variable is already null is no change and
    // raises no event. If the event does run as well, the second pass only clears what is already
    // empty.
    OnCurrentCategoryChange();
    if (auto* colors = dynamic_cast<ICustomizationColors*>(colorsScreen.Get())) {
        colors->ShowColors(false);
    }
}

void CustomizationCategoriesScreen::OpenTitlePopUp() {
    // Only blocks this page under the pop-up; input comes back in TitlePopUp_OnPopUpClosed, so the
    // layout must call that on closing.
    SetInteractable(false);
}

void CustomizationCategoriesScreen::TitlePopUp_OnPopUpClosed(bool /*validate*/) {
    // Validating and cancelling are handled alike: the page takes input again and the badge is
    // refreshed in case the pop-up changed what is new.
    SetInteractable(true);
    if (auto* badge = dynamic_cast<INewBadge*>(titlesButton.Get())) {
        badge->RefreshNew();
    }
}

void CustomizationCategoriesScreen::ScrollTo(Engine::RectTransform* element) {
    if (autoScroll && element != nullptr) {
        autoScroll->AutoScrollTo(element, AutoScrollRect::Align::Auto, false, false);
    }
}

void CustomizationCategoriesScreen::ScrollToFirst() {
    if (!m_CategoriesButtons.empty() && m_CategoriesButtons.front()) {
        // The cast gives null for a transform that isn't a RectTransform, and ScrollTo ignores
        // null.
        ScrollTo(dynamic_cast<Engine::RectTransform*>(m_CategoriesButtons.front()->GetTransform()));
    }
}

}  // namespace Quorvel
