/*
 * Shows a button for each enabled category in which the avatar has something to offer, and leads
 * from the chosen one to its sub-categories or items. `InitQv` makes the button pool,
 * `InitCategories` then fills the row and keeps the avatar render that later steps reuse, and
 * `PreStartQv` restores focus and badges on entry. Choosing a button writes the current category
 * and sub-category, variables that other pages read, and then requests the next page.
 * `OnCurrentCategoryChange` rebuilds the sub-categories, and shows the items directly when there
 * is just one.
 */
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "avatar/customization/zr2024/AvatarCustomizationQuitAreYouSure.h"
#include "avatar/customization/zr2024/CategoryLabel.h"
#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationKeyboardState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/customization/zr2024/TitleButton.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/input/InputManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationCategoriesState> c_CustomizationCategoriesStateType(
    "ZR2024.Quorvel.CustomizationCategoriesState");

// Tells whether the avatar has anything for a template by putting each listed type into a
// throwaway `SubCategory` and asking its getters. One hit is enough: for types A and B with
// content for B alone, the first pass finds null and the second returns true. The test is for
// null, so a list that exists but is empty still counts. A template that lists no types gives
// false.
bool TemplateHasContent(const AvatarRender& render, const SubCategoriesTemplate& subTemplate) {
    SubCategory probe;
    switch (subTemplate.personalizationType) {
        case PersonalizationType::Accessory:
            for (const auto& entry : subTemplate.accessoriesTypes) {
                probe.index = static_cast<int>(entry.type);
                if (probe.GetAccessories(render) != nullptr) {
                    return true;
                }
            }
            return false;
        case PersonalizationType::Blendshape:
            for (const auto& entry : subTemplate.blendshapesTypes) {
                probe.index = static_cast<int>(entry.type);
                if (probe.GetBlendshapes(render) != nullptr) {
                    return true;
                }
            }
            return false;
        case PersonalizationType::Animation:
            // Animations aren't matched by type: any animation on the avatar is enough, whatever
            // the template lists. Skins likewise depend on the avatar's own list.
            return !render.personalizationsAnimations.empty();
        case PersonalizationType::Skin:
            return render.avatarSkins && !render.avatarSkins->Items().empty();
        default:
            return false;
    }
}

}  // namespace

void CustomizationCategoriesState::Describe(Engine::TypeBuilder<CustomizationCategoriesState>& type) {
    type.Field("areYouSurePopup", &CustomizationCategoriesState::areYouSurePopup);
    type.Field("poolReleased", &CustomizationCategoriesState::poolReleased);
    type.Field("canvasGroup", &CustomizationCategoriesState::canvasGroup);
    type.Field("categoriesParent", &CustomizationCategoriesState::categoriesParent);
    type.Field("categoryTemplate", &CustomizationCategoriesState::categoryTemplate);
    type.Field("categoryLabel", &CustomizationCategoriesState::categoryLabel);
    type.Field("subCategoryContent", &CustomizationCategoriesState::subCategoryContent);
    type.Field("assetsContainer", &CustomizationCategoriesState::assetsContainer);
    type.Field("colorsAndChromas", &CustomizationCategoriesState::colorsAndChromas);
    type.Field("currentCategory", &CustomizationCategoriesState::currentCategory);
    type.Field("currentSubCategory", &CustomizationCategoriesState::currentSubCategory);
    type.Field("toSubCategories", &CustomizationCategoriesState::toSubCategories);
    type.Field("toAssets", &CustomizationCategoriesState::toAssets);
    type.Field("toKeyboard", &CustomizationCategoriesState::toKeyboard);
    type.Field("toCategories", &CustomizationCategoriesState::toCategories);
    type.Field("isAvatarModified", &CustomizationCategoriesState::isAvatarModified);
    type.Field("subCategoriesState", &CustomizationCategoriesState::subCategoriesState);
    type.Field("assetsState", &CustomizationCategoriesState::assetsState);
    type.Field("randomState", &CustomizationCategoriesState::randomState);
    type.Field("keyboardState", &CustomizationCategoriesState::keyboardState);
    type.Field("profileNameButton", &CustomizationCategoriesState::profileNameButton);
    type.Field("titleButton", &CustomizationCategoriesState::titleButton);
    // Bound by name for callers that look methods up by string; renaming a method without keeping
    // its string breaks them.
    type.Method("ToKeyboard", &CustomizationCategoriesState::ToKeyboard);
    type.Method("OnNameSelected", &CustomizationCategoriesState::OnNameSelected);
    type.Method("OpenTitlePopUp", &CustomizationCategoriesState::OpenTitlePopUp);
    type.Method("TitlePopUp_OnPopUpClosed", &CustomizationCategoriesState::TitlePopUp_OnPopUpClosed);
    type.Method("OnCurrentCategoryChange", &CustomizationCategoriesState::OnCurrentCategoryChange);
}

void CustomizationCategoriesState::InitQv() {
    MSSBehaviour::InitQv();
    _categoryButtonPool = std::make_unique<PrefabPool<CategoryButton>>(categoryTemplate, poolReleased);
    // No input until `InitCategories` or `PreStartQv` enables it.
    SetInteractable(false);
}

// Rebuilds the row of buttons and returns whether it could. Without a pool it returns false and
// changes nothing. Without an avatar it also returns false, but by then the old buttons are
// released and the new profile is stored.
bool CustomizationCategoriesState::InitCategories(const std::vector<std::shared_ptr<Category>>& categories,
                                                  std::shared_ptr<ProfileSaveData> profile) {
    if (!_categoryButtonPool) {
        return false;
    }
    SetInteractable(true);
    for (const Engine::Ref<CategoryButton>& button : _categoriesButtons) {
        if (button) {
            // The handlers come off before the pool takes the buttons back, since a reused button
            // would otherwise keep them and be subscribed again below.
            button->OnDeselected.Unsubscribe(this, &CustomizationCategoriesState::OnButtonDeselected);
            button->OnValidate.Unsubscribe(this, &CustomizationCategoriesState::OnButtonValidate);
        }
    }
    _categoryButtonPool->ReleaseAll();
    _categoriesButtons.clear();
    _currentProfileLoaded = std::move(profile);
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    _avatarRender = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
    if (!_avatarRender) {
        return false;
    }
    // The earlier choice belonged to the previous row. With it cleared, `PreStartQv` has no focus
    // to restore until a category is chosen again.
    if (currentCategory) {
        currentCategory->SetValue(nullptr);
    }
    for (const std::shared_ptr<Category>& category : categories) {
        if (!category || !category->enabled) {
            continue;
        }
        // A category is offered as soon as one of its templates has content; the rest aren't
        // checked. A category with none gets no button, so the row can be shorter than the list
        // passed in.
        bool offered = false;
        for (const SubCategoriesTemplate& subTemplate : category->personalizationsLists) {
            if (TemplateHasContent(*_avatarRender, subTemplate)) {
                offered = true;
                break;
            }
        }
        if (!offered) {
            continue;
        }
        Engine::Ref<CategoryButton> button = _categoryButtonPool->Get();
        button->Init(category, categoriesParent.Get(), _avatarRender.Get());
        button->SetGraphics(category->ColorBright, category->ColorDark, category->IconButton.Get());
        button->OnDeselected.Subscribe(this, &CustomizationCategoriesState::OnButtonDeselected);
        button->OnValidate.Subscribe(this, &CustomizationCategoriesState::OnButtonValidate);
        _categoriesButtons.push_back(button);
        // Set after `Init`, which receives the parent, because a local position is relative to the
        // parent the button has at that moment.
        button->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    return true;
}

void CustomizationCategoriesState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    if (toCategories) {
        toCategories->SetValue(false);
    }
    const std::shared_ptr<Category> current = CategoryVariable::Read(currentCategory.Get());
    if (current) {
        for (const Engine::Ref<CategoryButton>& button : _categoriesButtons) {
            // Compared by identifier, not by pointer, so focus is found again even if the current
            // category is another object with the same `Id`.
            if (button && button->GetCategory() && button->GetCategory()->Id == current->Id) {
                firstSelected = button->GetGameObject();
            }
        }
    }
    SetInteractable(true);
    // The badges depend on the avatar's items, so there is nothing to work out before
    // `InitCategories` has found an avatar.
    if (_avatarRender) {
        RefreshNew(nullptr);
    }
}

void CustomizationCategoriesState::StopQv() {
    // Lowers the request that `ToSubCategories` raised once this page is left, so the next choice
    // is again a change from false to true.
    if (toSubCategories) {
        toSubCategories->SetValue(false);
    }
    MSSBehaviour::StopQv();
}

void CustomizationCategoriesState::RefreshNew(const Category* category) {
    for (const Engine::Ref<CategoryButton>& button : _categoriesButtons) {
        // Null stands for all buttons. Otherwise the match is by object, unlike the match by
        // identifier in `PreStartQv`, so a copy with the same `Id` refreshes nothing.
        if (button && (category == nullptr || button->GetCategory().get() == category)) {
            button->RefreshNew(_avatarRender.Get());
        }
    }
}

void CustomizationCategoriesState::OnButtonSelected(CategoryButton* button) {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->NavigateCategories();
    }
    // A category with exactly one sub-category changes neither the label nor the lock.
    if (button != nullptr && button->GetCategory() && button->GetCategory()->GetSubCatCount() != 1) {
        if (categoryLabel) {
            categoryLabel->SetCategory(button->GetCategory());
        }
        _labelLocked = false;
    }
    _hoveredButton = button;
}

void CustomizationCategoriesState::OnButtonDeselected(CategoryButton*) {
    _hoveredButton = nullptr;
    // `ToSubCategories` sets the lock when a category is chosen, so the panels opened for it
    // survive the deselection of its button. Without the lock, moving focus away hides both
    // panels.
    if (!_labelLocked) {
        if (subCategoryContent) {
            subCategoryContent->SetActive(false);
        }
        if (assetsContainer) {
            assetsContainer->SetActive(false);
        }
    }
}

void CustomizationCategoriesState::OnButtonValidate(CategoryButton* button) {
    for (const Engine::Ref<CategoryButton>& each : _categoriesButtons) {
        Engine::Transform* transform = each ? each->GetTransform() : nullptr;
        // The count is checked first because a button without children has no child 0 to hide.
        if (transform != nullptr && transform->ChildCount() > 0) {
            transform->GetChild(0)->GetGameObject()->SetActive(false);
        }
    }
    SelectAppButton(button);
    _hoveredButton = nullptr;
    // A null button still hides the first children and clears the hovered one, but opens no page.
    if (button != nullptr) {
        ToSubCategories(button->GetCategory(), button->GetGameObject());
    }
}

// Publishes the chosen category with a provisional sub-category, then asks for the next page. With
// a null category, no templates or no avatar, the current sub-category keeps its old value, yet
// the page is still requested.
void CustomizationCategoriesState::ToSubCategories(std::shared_ptr<Category> category, Engine::GameObject* toSelect) {
    // Locked before any variable changes, so that a deselection set off by what follows doesn't
    // hide the panels.
    _labelLocked = true;
    if (currentCategory) {
        currentCategory->SetValue(category);
    }
    if (category && !category->personalizationsLists.empty() && _avatarRender) {
        // Just the first template is used, and in it the first type the avatar has: for types A
        // and B with content for B alone, `Init` gets B's entry and B's enum value as index.
        const SubCategoriesTemplate& first = category->personalizationsLists.front();
        auto subCategory = std::make_shared<SubCategory>();
        subCategory->personalizationType = first.personalizationType;
        bool matched = false;
        switch (first.personalizationType) {
            case PersonalizationType::Accessory:
                for (const auto& entry : first.accessoriesTypes) {
                    SubCategory probe;
                    probe.index = static_cast<int>(entry.type);
                    if (probe.GetAccessories(*_avatarRender) != nullptr) {
                        subCategory->Init(first.personalizationType, entry, probe.index, nullptr);
                        matched = true;
                        break;
                    }
                }
                break;
            case PersonalizationType::Blendshape:
                for (const auto& entry : first.blendshapesTypes) {
                    SubCategory probe;
                    probe.index = static_cast<int>(entry.type);
                    if (probe.GetBlendshapes(*_avatarRender) != nullptr) {
                        subCategory->Init(first.personalizationType, entry, probe.index, nullptr);
                        matched = true;
                        break;
                    }
                }
                break;
            case PersonalizationType::Animation:
                // Takes the first animation type without asking the avatar. With no types listed,
                // the sub-category keeps just its `personalizationType`, and this isn't reported
                // as an error.
                if (!first.animationsTypes.empty()) {
                    const auto& entry = first.animationsTypes.front();
                    subCategory->Init(first.personalizationType, entry, static_cast<int>(entry.type), nullptr);
                }
                matched = true;
                break;
            case PersonalizationType::Skin:
                // A skin template is given no per-type entry here to initialise from, so a fixed
                // identifier is set directly.
                subCategory->Id = "Skin";
                matched = true;
                break;
            default:
                matched = true;
                break;
        }
        // Reached when an accessory or blend shape template lists no type the avatar has. The
        // sub-category is published all the same, with just its `personalizationType` set.
        if (!matched) {
            Engine::Log::Error("No blendshape in avatarRender correspond to the template list", this);
        }
        if (currentSubCategory) {
            currentSubCategory->SetValue(subCategory);
        }
    }
    firstSelected = toSelect;
    if (toSubCategories) {
        // Raised last, so that whatever reacts to it already finds the new category and
        // sub-category.
        toSubCategories->SetValue(true);
    }
}

void CustomizationCategoriesState::ToAssets(Engine::GameObject* toSelect) {
    // Remembered before the page change is requested, so the focus target is in place if the
    // change takes effect at once.
    firstSelected = toSelect;
    if (toAssets) {
        toAssets->SetValue(true);
    }
}

void CustomizationCategoriesState::ToKeyboard() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->ValidateLookName();
    }
    if (currentCategory) {
        currentCategory->SetValue(nullptr);
    }
    if (keyboardState) {
        // The profile, which came in through `InitCategories` and can be null, is handed over
        // before the page is requested.
        keyboardState->SetProfile(_currentProfileLoaded);
    }
    if (toKeyboard) {
        toKeyboard->SetValue(true);
    }
    // Returning from the keyboard puts the focus back on the name button, or on nothing if there
    // is none.
    firstSelected = profileNameButton ? profileNameButton->GetGameObject() : nullptr;
    // The manager is looked up for this object's edition and may be absent. The block is still on
    // when this method returns.
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "ToKeyboard - CustomizationCategoriesState");
    }
}

// Brings the panels in line with the current category. With no category, or one without an
// identifier, the sub-category buttons are cleared and the panels stay as they are.
void CustomizationCategoriesState::OnCurrentCategoryChange() {
    const std::shared_ptr<Category> category = CategoryVariable::Read(currentCategory.Get());
    if (!subCategoriesState) {
        return;
    }
    if (!category || category->Id.empty()) {
        subCategoriesState->ClearButtons();
        return;
    }
    subCategoriesState->InitSubCategories();
    const auto& buttons = subCategoriesState->SubCategoriesButtons();
    // Goes by the buttons actually built. With 1 button the item panel shows and the sub-category
    // panel hides; with 3 it is the other way round.
    const bool single = buttons.size() == 1;
    if (assetsContainer) {
        assetsContainer->SetActive(single);
    }
    if (subCategoryContent) {
        subCategoryContent->SetActive(!single);
    }
    if (single && buttons.front()) {
        if (currentSubCategory) {
            // The sub-category must be set before `InitAssets`, which reads it from the variable
            // to choose what to show.
            currentSubCategory->SetValue(buttons.front()->GetSubCategory());
        }
        if (assetsState) {
            assetsState->InitAssets();
        }
    }
}

void CustomizationCategoriesState::OnNameSelected() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->NavigateLookName();
    }
    if (currentCategory) {
        currentCategory->SetValue(nullptr);
    }
    // Called directly, so the sub-category buttons are cleared here whether or not setting the
    // variable already led to this method.
    OnCurrentCategoryChange();
    if (colorsAndChromas) {
        colorsAndChromas->SetActive(false);
    }
}

void CustomizationCategoriesState::OpenTitlePopUp() {
    // Input on this page stays off while the title pop-up is open; `TitlePopUp_OnPopUpClosed`
    // turns it on again, whatever result the pop-up passes.
    SetInteractable(false);
}

void CustomizationCategoriesState::TitlePopUp_OnPopUpClosed(bool) {
    SetInteractable(true);
    if (titleButton) {
        titleButton->RefreshNew();
    }
}

void CustomizationCategoriesState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
