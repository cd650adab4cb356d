/*
 * Relists the sub-categories and starts their animation each time the state starts, and on stop
 * plays the right-hand menu's animator if the list is being left for the items or the colours.
 * Both hooks run the base state's step first and then add the app's own part.
 */
#include "avatar/customization/screens/zr2024/CustomizationSubCategoriesAppState.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationSubCategoriesAppState> c_CustomizationSubCategoriesAppStateType(
    "ZR2024.Quorvel.CustomizationSubCategoriesAppState");

// A flag that is not assigned counts as not set, so an unbound variable cannot trigger the menu.
bool IsSet(const Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable>& flag) {
    return flag && flag->Value();
}

}  // namespace

void CustomizationSubCategoriesAppState::Describe(Engine::TypeBuilder<CustomizationSubCategoriesAppState>& type) {
    type.Field("rightMenuAnimator", &CustomizationSubCategoriesAppState::rightMenuAnimator);
}

void CustomizationSubCategoriesAppState::PreStartQv() {
    CustomizationSubCategoriesState::PreStartQv();
    // The avatar may have changed since the last visit, and with it what each sub-category offers.
    InitSubCategories();
    if (canvasGroup) {
        QBGame::AnimActivator::PlayAnimations(canvasGroup->GetGameObject(), "CategoriesAnim", false);
    }
}

void CustomizationSubCategoriesAppState::StopQv() {
    CustomizationSubCategoriesState::StopQv();
    // With neither flag true the list is being left some other way, and this override does not
    // touch the menu.
    if (!rightMenuAnimator || !(IsSet(toAssets) || IsSet(toColors))) {
        return;
    }
    rightMenuAnimator->GetGameObject()->SetActive(true);
    rightMenuAnimator->Play();
}

}  // namespace Quorvel::ZR2024
