/*
 * Turns the current category into a row of pooled buttons, one for each sub-category the avatar
 * has content for, and routes a validated button to the item grid or straight to the colours.
 * InitSubCategories builds the row from the category's templates; PreStartQv reuses a row that is
 * already there. Validating a button first rebuilds the target panels through
 * OnCurrentSubCategoryChange and then raises one of the transition flags. The render fetched while
 * building the row is kept and used by the later refreshes, so the row has to be built before they
 * can do anything useful.
 */
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"

#include <algorithm>

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationSubCategoriesState> c_CustomizationSubCategoriesStateType(
    "ZR2024.Quorvel.CustomizationSubCategoriesState");

// Asks through a throwaway SubCategory that carries only the index, so the lookup rule stays in
// SubCategory. A null result means the avatar has no such list; the length of a list that exists
// is not looked at.
bool HasAccessoriesList(const AvatarRender& render, AccessoryType type) {
    SubCategory probe;
    probe.index = static_cast<int>(type);
    return probe.GetAccessories(render) != nullptr;
}

bool HasBlendshapes(const AvatarRender& render, BlendshapeType type) {
    SubCategory probe;
    probe.index = static_cast<int>(type);
    return probe.GetBlendshapes(render) != nullptr;
}

}  // namespace

void CustomizationSubCategoriesState::Describe(Engine::TypeBuilder<CustomizationSubCategoriesState>& type) {
    type.Field("poolReleased", &CustomizationSubCategoriesState::poolReleased);
    type.Field("canvasGroup", &CustomizationSubCategoriesState::canvasGroup);
    type.Field("subCategoriesParent", &CustomizationSubCategoriesState::subCategoriesParent);
    type.Field("subCategoryTemplate", &CustomizationSubCategoriesState::subCategoryTemplate);
    type.Field("assetsContainer", &CustomizationSubCategoriesState::assetsContainer);
    type.Field("colorsAndChromas", &CustomizationSubCategoriesState::colorsAndChromas);
    type.Field("toCategories", &CustomizationSubCategoriesState::toCategories);
    type.Field("toAssets", &CustomizationSubCategoriesState::toAssets);
    type.Field("toColors", &CustomizationSubCategoriesState::toColors);
    type.Field("toSubCategories", &CustomizationSubCategoriesState::toSubCategories);
    type.Field("currentCategory", &CustomizationSubCategoriesState::currentCategory);
    type.Field("currentSubCategory", &CustomizationSubCategoriesState::currentSubCategory);
    type.Field("categoriesState", &CustomizationSubCategoriesState::categoriesState);
    type.Field("assetsState", &CustomizationSubCategoriesState::assetsState);
    type.Field("colorsState", &CustomizationSubCategoriesState::colorsState);
    type.Field("randomState", &CustomizationSubCategoriesState::randomState);
    type.Method("ToCategories", &CustomizationSubCategoriesState::ToCategories);
    type.Method("OnCurrentSubCategoryChange", &CustomizationSubCategoriesState::OnCurrentSubCategoryChange);
}

void CustomizationSubCategoriesState::InitQv() {
    MSSBehaviour::InitQv();
    // Has to exist before the first PreStartQv, because InitSubCategories gives up without a pool
    // and leaves the row empty.
    _subCategoryButtonPool = std::make_unique<PrefabPool<SubCategoryButton>>(subCategoryTemplate, poolReleased);
    SetInteractable(false);
}

void CustomizationSubCategoriesState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    if (toSubCategories) {
        toSubCategories->SetValue(false);
    }
    if (toCategories) {
        toCategories->SetValue(false);
    }
    // Buttons survive a trip to the items or colours, which keeps the object stored in
    // firstSelected part of the row. A change of category therefore shows up only after the row
    // has been cleared or InitSubCategories has been called.
    if (m_SubCategoriesButtons.empty()) {
        InitSubCategories();
    }
    SetInteractable(true);
    // Null stands for the whole row: the "new" marks may have changed while another screen was
    // open.
    if (_avatarRender) {
        RefreshNew(nullptr);
    }
}

void CustomizationSubCategoriesState::StopQv() {
    SetInteractable(false);
    MSSBehaviour::StopQv();
}

void CustomizationSubCategoriesState::ClearButtons() {
    for (const Engine::Ref<SubCategoryButton>& button : m_SubCategoriesButtons) {
        if (button) {
            // Unsubscribing comes before the release, since a pooled button is handed out again
            // and subscribed anew. Without it, a button used in two builds would hold two
            // subscriptions to this screen.
            button->OnValidate.Unsubscribe(this, &CustomizationSubCategoriesState::OnButtonValidate);
        }
    }
    m_SubCategoriesButtons.clear();
    if (_subCategoryButtonPool) {
        _subCategoryButtonPool->ReleaseAll();
    }
}

void CustomizationSubCategoriesState::InitSubCategories() {
    SetInteractable(true);
    // The old row goes before the checks below, so a missing render or category leaves an empty
    // row rather than the buttons of the previous category.
    ClearButtons();
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    _avatarRender = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
    const std::shared_ptr<Category> category = CategoryVariable::Read(currentCategory.Get());
    if (!_avatarRender || !category || !_subCategoryButtonPool) {
        return;
    }
    std::vector<std::shared_ptr<SubCategory>> subCategories;
    // The row follows the order of the templates and, within one, the order of its entries. With
    // three accessory entries of which the second has no list on this avatar, two buttons result,
    // for the first and the third.
    for (const SubCategoriesTemplate& subTemplate : category->personalizationsLists) {
        switch (subTemplate.personalizationType) {
            case PersonalizationType::Accessory:
                for (const auto& entry : subTemplate.accessoriesTypes) {
                    if (HasAccessoriesList(*_avatarRender, entry.type)) {
                        auto subCategory = std::make_shared<SubCategory>();
                        subCategory->Init(PersonalizationType::Accessory, entry, static_cast<int>(entry.type),
                                          category);
                        subCategories.push_back(subCategory);
                    }
                }
                break;
            case PersonalizationType::Blendshape:
                for (const auto& entry : subTemplate.blendshapesTypes) {
                    if (HasBlendshapes(*_avatarRender, entry.type)) {
                        auto subCategory = std::make_shared<SubCategory>();
                        subCategory->Init(PersonalizationType::Blendshape, entry, static_cast<int>(entry.type),
                                          category);
                        subCategories.push_back(subCategory);
                    }
                }
                break;
            case PersonalizationType::Animation:
                // Animations are tested once for the whole template, not entry by entry: if the
                // avatar has none, the template adds nothing, otherwise each of its entries gets a
                // button.
                if (_avatarRender->personalizationsAnimations.empty()) {
                    break;
                }
                for (const auto& entry : subTemplate.animationsTypes) {
                    auto subCategory = std::make_shared<SubCategory>();
                    subCategory->Init(PersonalizationType::Animation, entry, static_cast<int>(entry.type), category);
                    subCategories.push_back(subCategory);
                }
                break;
            case PersonalizationType::Skin:
                // All skins share a single sub-category. It has no template entry to pass to Init,
                // so its fields are filled by hand and the icon is borrowed from the category. The
                // Id must not be empty, as OnCurrentSubCategoryChange treats an empty Id as no
                // selection.
                if (_avatarRender->avatarSkins && !_avatarRender->avatarSkins->Items().empty()) {
                    auto subCategory = std::make_shared<SubCategory>();
                    subCategory->personalizationType = PersonalizationType::Skin;
                    subCategory->Id = "Skin";
                    subCategory->icon = category->IconButton;
                    subCategories.push_back(subCategory);
                }
                break;
            default:
                break;
        }
    }
    for (const std::shared_ptr<SubCategory>& subCategory : subCategories) {
        Engine::Ref<SubCategoryButton> button = _subCategoryButtonPool->Get();
        button->Init(subCategory, subCategoriesParent.Get(), _avatarRender.Get());
        button->SetIcon(subCategory->icon.Get());
        button->OnValidate.Subscribe(this, &CustomizationSubCategoriesState::OnButtonValidate);
        m_SubCategoriesButtons.push_back(button);
        // Done after Init has received the parent, so that no offset from an earlier use of the
        // pooled button remains.
        button->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

// A null argument refreshes every button; otherwise the match is by object identity, so a
// different SubCategory with equal contents matches none. The current category's own mark is
// refreshed in both cases.
void CustomizationSubCategoriesState::RefreshNew(const SubCategory* subCategory) {
    for (const Engine::Ref<SubCategoryButton>& button : m_SubCategoriesButtons) {
        if (button && (subCategory == nullptr || button->GetSubCategory().get() == subCategory)) {
            button->RefreshNew(_avatarRender.Get());
        }
    }
    if (categoriesState) {
        const std::shared_ptr<Category> category = CategoryVariable::Read(currentCategory.Get());
        if (category) {
            categoriesState->RefreshNew(category.get());
        }
    }
}

void CustomizationSubCategoriesState::OnButtonSelected(SubCategoryButton*) {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->NavigateSubCategories();
    }
}

void CustomizationSubCategoriesState::OnButtonDeselected(SubCategoryButton*) {
    // The panels double as a preview of the selected button. Each is hidden on deselection unless
    // its transition flag is up, because then the screen being opened needs it visible.
    if (assetsContainer && !(toAssets && toAssets->Value())) {
        assetsContainer->SetActive(false);
    }
    if (colorsAndChromas && !(toColors && toColors->Value())) {
        colorsAndChromas->SetActive(false);
    }
}

void CustomizationSubCategoriesState::OnButtonValidate(SubCategoryButton* button) {
    // The panels are rebuilt before the transition is chosen, so the next screen opens on content
    // for the current sub-category.
    OnCurrentSubCategoryChange();
    Engine::GameObject* object = button != nullptr ? button->GetGameObject() : nullptr;
    const std::shared_ptr<SubCategory> subCategory = button != nullptr ? button->GetSubCategory() : nullptr;
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    AvatarRender* render = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
    // A grid with one item offers no choice, so it is skipped when there are colours or chromas to
    // pick. One item with colours leads to the colours; one item without them, or two items with
    // them, leads to the grid. Without a button or a render the grid is the fallback.
    const bool straightToColors = subCategory && render != nullptr && subCategory->GetAssetsAmount(*render) == 1 &&
                                  render->HasColorsOrChromas(0, subCategory->personalizationType, subCategory->index);
    if (straightToColors) {
        ToColors(object);
    } else {
        ToAssets(object);
    }
}

// Rebuilds the item grid for the current sub-category and, when that grid holds exactly one item
// with colours, fills the colours panel as well. An absent sub-category or an empty Id only clears
// the grid.
void CustomizationSubCategoriesState::OnCurrentSubCategoryChange() {
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    if (!assetsState) {
        return;
    }
    if (!subCategory || subCategory->Id.empty()) {
        assetsState->ClearButtons();
        return;
    }
    assetsState->InitAssets();
    // Counted after InitAssets, which decides how many setters there are. One setter hides the
    // grid and shows the colours panel; none or several show the grid.
    const bool single = assetsState->AssetsButtons().size() == 1;
    if (assetsContainer) {
        assetsContainer->SetActive(!single);
    }
    if (colorsAndChromas && single) {
        colorsAndChromas->SetActive(true);
    }
    assetsState->RefreshActiveSettersAnimators();
    const Engine::Ref<PersonalizationSetter>& only = single ? assetsState->AssetsButtons().front() : nullptr;
    if (!only || !only->HasColors || !colorsState || !_avatarRender) {
        return;
    }
    const std::shared_ptr<AccessoriesList> list = subCategory->GetAccessoriesList(*_avatarRender);
    if (!list) {
        return;
    }
    const int worn = _avatarRender->AccessoriesIndex()[static_cast<std::size_t>(std::max(0, subCategory->index))];
    std::shared_ptr<Accessory> accessory;
    // The worn index may point at nothing. In a list of 5, the indices 0 to 4 are looked up, while
    // -1 or 5 leaves the accessory null; SetupColors is still called, so the panels don't keep the
    // previous accessory.
    if (worn >= 0 && worn < static_cast<int>(list->personalizations.size()) &&
        list->personalizations[static_cast<std::size_t>(worn)]) {
        accessory = list->personalizations[static_cast<std::size_t>(worn)]->Value();
    }
    // SetupColors empties the panels and has to come first; the two calls after it fill them from
    // what it stored.
    colorsState->SetupColors(accessory, list.get());
    colorsState->InitChromas();
    colorsState->InitColors();
}

void CustomizationSubCategoriesState::ToColors(Engine::GameObject* toSelect) {
    // Remembers the validated button as this screen's first selection, so coming back can land on
    // it.
    firstSelected = toSelect;
    if (toColors) {
        toColors->SetValue(true);
    }
    if (colorsState) {
        // The colours were already built by OnCurrentSubCategoryChange, so the colours screen is
        // told not to build them again on entry.
        colorsState->SetInitColorsOnPreStart(false);
    }
}

void CustomizationSubCategoriesState::ToAssets(Engine::GameObject* toSelect) {
    firstSelected = toSelect;
    if (toAssets) {
        toAssets->SetValue(true);
    }
}

void CustomizationSubCategoriesState::ToCategories() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->BackSubCategories();
    }
    if (toCategories) {
        toCategories->SetValue(true);
    }
    // The next visit starts from the first button, whichever one was used last; an empty row
    // leaves no selection.
    _selectedButton = m_SubCategoriesButtons.empty() ? nullptr : m_SubCategoriesButtons.front();
}

void CustomizationSubCategoriesState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
