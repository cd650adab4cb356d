/*
 * Runs the page where an asset is picked for the current sub-category. The category and
 * sub-category are read from shared on-change variables when needed, not passed in: InitAssets
 * fills the container from them, and OnAssetEquipped brings the colour page in line with the
 * equipped setter. This page's canvas comes to the front once its start transition has ended and
 * goes behind before a move to another page. StopQv puts the model's asset back on the avatar.
 */
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"

#include <algorithm>

#include "avatar/animation/AvatarState.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/customization/zr2025/ICustomizationColors.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/core/math/Random.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationAssetsScreen> c_CustomizationAssetsScreenType(
    "Quorvel.CustomizationAssetsScreen");

// The field is typed as a plain screen, so the colour interface is found by a cast. The result is
// null for an unset screen or one without that interface, and callers must check it.
ICustomizationColors* ColorsPage(const Engine::Ref<AvatarCustomizationScreen>& screen) {
    return dynamic_cast<ICustomizationColors*>(screen.Get());
}

}  // namespace

void CustomizationAssetsScreen::Describe(Engine::TypeBuilder<CustomizationAssetsScreen>& type) {
    type.Field("subCategoriesScreen", &CustomizationAssetsScreen::subCategoriesScreen);
    type.Field("colorsScreen", &CustomizationAssetsScreen::colorsScreen);
    type.Field("currentCategory", &CustomizationAssetsScreen::currentCategory);
    type.Field("currentSubCategory", &CustomizationAssetsScreen::currentSubCategory);
    type.Field("assetsContainer", &CustomizationAssetsScreen::assetsContainer);
    type.Field("assetsCanvas", &CustomizationAssetsScreen::assetsCanvas);
    type.Field("frontLayer", &CustomizationAssetsScreen::frontLayer);
    type.Field("backLayer", &CustomizationAssetsScreen::backLayer);
    type.Field("accessoryAnimations", &CustomizationAssetsScreen::accessoryAnimations);
    type.Field("StateP1", &CustomizationAssetsScreen::StateP1);
    type.Method("GoBack", &CustomizationAssetsScreen::GoBack);
    type.Method("SetOnRollOverAnim", &CustomizationAssetsScreen::SetOnRollOverAnim);
    type.Method("ShowAssets", &CustomizationAssetsScreen::ShowAssets);
}

void CustomizationAssetsScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void CustomizationAssetsScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    AvatarCustomizationScreen::InitQv(allowMainUserUI, screen);
    if (assetsContainer) {
        assetsContainer->Init(*this);
    }
    // Input stays off until PreAwakeQv has shown the container and refreshed its setters.
    SetInteractable(false);
}

void CustomizationAssetsScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    // The category page can hide its asset page's container, for example when a category button
    // loses the selection, so it is shown again here.
    ShowAssets(true);
    RefreshActiveSettersAnimators();
    SetInteractable(true);
}

void CustomizationAssetsScreen::OnStartQvTransitionEnded() {
    AvatarCustomizationScreen::OnStartQvTransitionEnded();
    PutInFront(true);
    if (!assetsContainer) {
        return;
    }
    // One setter with colours is enough: a missing default and an equipped setter with colours
    // still rebuild the layout.
    const bool colors = (assetsContainer->DefaultSetter && assetsContainer->DefaultSetter->HasColors()) ||
                        (assetsContainer->EquippedSetter && assetsContainer->EquippedSetter->HasColors());
    if (ICustomizationColors* page = ColorsPage(colorsScreen); colors && page != nullptr) {
        page->RebuildContainersLayout();
    }
}

void CustomizationAssetsScreen::StopQv(Engine::PlayableDirector* transition, bool isStopScene) {
    AvatarCustomizationScreen::StopQv(transition, isStopScene);
    SetInteractable(false);
    const std::shared_ptr<SubCategory> subCategory = SubCategoryOnChangeVariable::Read(currentSubCategory.Get());
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto avatar = screen ? screen->GetPlayerAvatarController() : nullptr;
    // The sub-category's type and index tell the avatar which part to take from the model again.
    // If either the avatar or the sub-category is missing, the avatar keeps what it shows.
    if (avatar && subCategory) {
        avatar->SetCustomizationFromModel(subCategory->custoType, subCategory->index);
    }
}

void CustomizationAssetsScreen::InitHelpers() {
    AvatarCustomizationScreen::InitHelpers();
    ResumeHelpers();
}

void CustomizationAssetsScreen::ResumeHelpers() {
    AddEditingHelpers(true);
}

void CustomizationAssetsScreen::PutInFront(bool front) {
    if (assetsCanvas) {
        // Both layers start at 0, so the two orders differ only once the layout has given them
        // different values.
        assetsCanvas->SetSortingOrder(front ? frontLayer : backLayer);
    }
}

void CustomizationAssetsScreen::ShowAssets(bool show) {
    if (assetsContainer) {
        assetsContainer->Show(show);
    }
}

void CustomizationAssetsScreen::InitAssets() {
    // Cleared first, so that a container without a default setter doesn't leave a button of the
    // earlier sub-category as the first selection.
    firstSelected = nullptr;
    if (!assetsContainer) {
        return;
    }
    // The buttons are built from what the variables hold at this moment, so a caller must set them
    // first, as the category page does when a category has a single sub-category.
    assetsContainer->SetupButtons(CategoryOnChangeVariable::Read(currentCategory.Get()),
                                  SubCategoryOnChangeVariable::Read(currentSubCategory.Get()));
    if (const Engine::Ref<CustomizationSetter> first = assetsContainer->DefaultSetter) {
        firstSelected = first->GetGameObject();
        // Treats the default setter as just equipped, so the colour page and the incompatible
        // marks match the new grid before the player picks anything.
        OnAssetEquipped(*first);
    }
}

// Called for a player's choice and for the default setter of a new grid. The colour page is
// optional, while the incompatible assets are refreshed with or without it.
void CustomizationAssetsScreen::OnAssetEquipped(CustomizationSetter& setter) {
    ICustomizationColors* colors = ColorsPage(colorsScreen);
    if (colors != nullptr) {
        colors->SetColorsPosition(false);
        if (setter.HasColors()) {
            colors->ShowColors(true);
            // A customisation that isn't an accessory becomes null here. The accessory is handed
            // over before the colour buttons are set, so that they are not set for the earlier
            // one.
            colors->SetCurrentAccessory(std::dynamic_pointer_cast<Accessory>(setter.Customization()));
            colors->SetColorButtons();
            colors->PutInFront(false);
            colors->RebuildContainersLayout();
        } else {
            colors->ShowColors(false);
            // Drops the earlier accessory as well as hiding the rows, so the colour page doesn't
            // hold on to an asset that is no longer the equipped one.
            colors->SetCurrentAccessory(nullptr);
            colors->PutInFront(false);
        }
    }
    if (assetsContainer) {
        assetsContainer->RefreshIncompatibles();
    }
}

void CustomizationAssetsScreen::SetOnAssetEquippedAnims(const std::string& accessoryTypeName) {
    if (!StateP1) {
        return;
    }
    StateP1->setRandomTrigger(Engine::Random::Range(1, 3));
    // This draw is separate from the one given to the trigger: a result other than 1 ends here, so
    // an equip often sets the trigger and nothing more.
    if (Engine::Random::Range(1, 3) != 1) {
        return;
    }
    // Names must match exactly, including case: "Hat" is in the default list and gets its own
    // reaction, while a name outside it gets the generic one. The layout can replace the list.
    if (std::find(accessoryAnimations.begin(), accessoryAnimations.end(), accessoryTypeName) !=
        accessoryAnimations.end()) {
        StateP1->addCustomizationWithType(accessoryTypeName);
    } else {
        StateP1->ValidGeneric();
    }
}

void CustomizationAssetsScreen::SetOnRollOverAnim() {
    if (StateP1) {
        StateP1->StateChanged();
    }
}

void CustomizationAssetsScreen::OnAssetDeselected(CustomizationSetter& setter) {
    // A setter that wasn't new can't change the sub-category's badge, so the refresh is skipped
    // for it.
    if (setter.WasNew() && subCategoriesScreen) {
        subCategoriesScreen->RefreshNew(SubCategoryOnChangeVariable::Read(currentSubCategory.Get()));
    }
}

void CustomizationAssetsScreen::RefreshNew() {
    if (assetsContainer) {
        assetsContainer->RefreshNew();
    }
    if (subCategoriesScreen) {
        subCategoriesScreen->RefreshNew(SubCategoryOnChangeVariable::Read(currentSubCategory.Get()));
    }
}

void CustomizationAssetsScreen::RefreshActiveSettersAnimators() {
    if (assetsContainer) {
        assetsContainer->RefreshActiveSettersAnimators();
    }
}

void CustomizationAssetsScreen::GoBack() {
    Engine::Audio::SoundEvents::Instance().PlayOneShot("event:/Avatar/Customization/BackAssets");
    PutInFront(false);
    AvatarCustomization* screen = AvatarCustomization::Instance();
    if (screen == nullptr) {
        return;
    }
    const std::shared_ptr<Category> category = CategoryOnChangeVariable::Read(currentCategory.Get());
    // A category with one sub-category has no list worth returning to: a count of 1 leads straight
    // to the categories, a count of 3 to the sub-category list. An unset category also takes the
    // second way.
    if (category && category->GetSubCatCount() == 1) {
        screen->OnChangeState(AvatarCustomizationState::Categories, AvatarCustomizationTransition::AssetsToCategories);
    } else {
        screen->OnChangeState(AvatarCustomizationState::SubCategories,
                              AvatarCustomizationTransition::AssetsToSubCategories);
    }
}

void CustomizationAssetsScreen::ToColors(const std::shared_ptr<Accessory>& accessory, Engine::GameObject* toSelect) {
    PutInFront(false);
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::ColorsAndChromas,
                              AvatarCustomizationTransition::AssetsToColors);
    }
    // Remembers the object to select on this page until InitAssets replaces it for a new grid.
    firstSelected = toSelect;
    ICustomizationColors* colors = ColorsPage(colorsScreen);
    // With a null accessory the state still changes, but the colour page is given nothing new and
    // keeps the accessory it had.
    if (accessory && colors != nullptr) {
        colors->SetCurrentAccessory(accessory);
        colors->SetInitColorsOnPreStart(true);
    }
}

}  // namespace Quorvel
