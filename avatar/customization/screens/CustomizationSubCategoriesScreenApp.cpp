/*
 * Brings the right-hand menu into use when a sub-category is pressed, then reports the change and
 * hands the press to the base handler.
 */
#include "avatar/customization/screens/CustomizationSubCategoriesScreenApp.h"

#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationSubCategoriesScreenApp> c_CustomizationSubCategoriesScreenAppType(
    "ZR2025.Quorvel.CustomizationSubCategoriesScreenApp");

}  // namespace

void CustomizationSubCategoriesScreenApp::Describe(Engine::TypeBuilder<CustomizationSubCategoriesScreenApp>& type) {
    type.Field("rightMenuAnimator", &CustomizationSubCategoriesScreenApp::rightMenuAnimator);
    type.Field("rightCanvasGroup", &CustomizationSubCategoriesScreenApp::rightCanvasGroup);
}

void CustomizationSubCategoriesScreenApp::OnButtonValidate(SubCategoryButton& button) {
    if (rightMenuAnimator) {
        rightMenuAnimator->Play(false);
    }
    // Separate from the animator check, so the group becomes interactable even when no animator is
    // assigned. Both steps come before the shared handler runs.
    if (rightCanvasGroup) {
        rightCanvasGroup->SetInteractable(true);
    }
    OnCurrentSubCategoryChange();
    CustomizationSubCategoriesScreen::OnButtonValidate(button);
}

}  // namespace Quorvel
