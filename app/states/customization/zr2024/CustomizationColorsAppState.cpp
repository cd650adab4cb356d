/*
 * Runs the colour page of the 2024 avatar customisation: it wires two buttons, sets up the side
 * menu when the page starts and puts it back when the page stops. InitColors subscribes the
 * handlers, and PreStartQv and StopQv bracket the time on the page. A press does not change the
 * page directly but sets a flag, toAssets or toSubCategories. The handlers are cleared on a press
 * and on stopping, so InitColors has to run again before the buttons answer here.
 */
#include "app/states/customization/zr2024/CustomizationColorsAppState.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/customization/parts/zr2024/ChromasContainer.h"
#include "avatar/customization/parts/zr2024/ColorsContainer.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationColorsAppState> c_CustomizationColorsAppStateType(
    "ZR2024.Quorvel.CustomizationColorsAppState");

constexpr const char* c_MenuAnimation = "ToColors";

// Null when there is no manager, so callers have to test the result.
AvatarRender* Render() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
}

// Only the first Text found through the button's object changes; a missing button or label is
// skipped without an error.
void SetFirstText(const Engine::Ref<Engine::Button>& button, const std::string& text) {
    if (!button) {
        return;
    }
    if (const Engine::Ref<Engine::Text> label = button->GetGameObject()->GetComponentInChildren<Engine::Text>()) {
        label->SetText(text);
    }
}

}  // namespace

void CustomizationColorsAppState::Describe(Engine::TypeBuilder<CustomizationColorsAppState>& type) {
    type.Field("colorButton", &CustomizationColorsAppState::colorButton);
    type.Field("backButton", &CustomizationColorsAppState::backButton);
    type.Field("rightMenu", &CustomizationColorsAppState::rightMenu);
    type.Field("rightMenuTitle", &CustomizationColorsAppState::rightMenuTitle);
    type.Method("OnColorButton", &CustomizationColorsAppState::OnColorButton);
    type.Method("OnBackButton", &CustomizationColorsAppState::OnBackButton);
}

void CustomizationColorsAppState::InitColors() {
    if (backButton) {
        backButton->OnClick.Subscribe(this, &CustomizationColorsAppState::OnBackButton);
    }
    if (colorButton) {
        // The item row gave the button its own handler; here it leads back.
        colorButton->OnClick.Clear();
        colorButton->OnClick.Subscribe(this, &CustomizationColorsAppState::OnColorButton);
    }
    CustomizationColorsState::InitColors();
}

void CustomizationColorsAppState::PreStartQv() {
    CustomizationColorsState::PreStartQv();
    if (rightMenuTitle) {
        // While the page is open the button carries the menu's title; StopQv gives it back the
        // localised colours label.
        SetFirstText(colorButton, rightMenuTitle->GetText());
    }
    if (rightMenu) {
        QBGame::AnimActivator::PlayAnimations(rightMenu.Get(), c_MenuAnimation, false);
    }
    if (canvasGroup) {
        Engine::Transform* page = canvasGroup->GetTransform();
        Engine::Vector3 position = page->Position();
        // Only y is reset; x and z keep the values that the page had.
        position.y = 0.0f;
        page->SetPosition(position);
    }
    if (chromasContainer) {
        chromasContainer->Fold(false);
    }
    if (colorsContainer) {
        colorsContainer->Fold(false);
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->Fold(false);
    }
}

void CustomizationColorsAppState::StopQv() {
    CustomizationColorsState::StopQv();
    SetFirstText(colorButton, QBGame::LocalizationWrapper::GetLocalizedText("AvatarCustomization/Colors"));
    if (rightMenu) {
        // The same animation as in PreStartQv with the flag reversed, which takes the menu back.
        QBGame::AnimActivator::PlayAnimations(rightMenu.Get(), c_MenuAnimation, true);
    }
    if (backButton) {
        backButton->OnClick.Clear();
    }
    if (colorButton) {
        colorButton->OnClick.Clear();
    }
}

void CustomizationColorsAppState::OnColorButton() {
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    const AvatarRender* render = Render();
    // An item list with a single entry that has colours offers no choice, so the press skips it.
    // With one asset and colours, OnBackButton sets toSubCategories; with three assets, toAssets
    // is set instead. A missing sub-category or render also counts as not single and leads to the
    // assets.
    const bool single = subCategory && render != nullptr && subCategory->GetAssetsAmount(*render) == 1 &&
                        render->HasColorsOrChromas(0, subCategory->personalizationType, subCategory->index);
    if (single) {
        OnBackButton();
    } else if (toAssets) {
        toAssets->SetValue(true);
    }
    if (colorButton) {
        // A second press before the page stops finds no handler and cannot ask for the change
        // twice.
        colorButton->OnClick.Clear();
    }
}

void CustomizationColorsAppState::OnBackButton() {
    if (toSubCategories) {
        toSubCategories->SetValue(true);
    }
    if (backButton) {
        backButton->OnClick.Clear();
    }
    if (rightMenu) {
        if (const Engine::Ref<QBGame::UI_CommonAnimator> animator =
                rightMenu->GetComponent<QBGame::UI_CommonAnimator>()) {
            animator->PlayMirrored();
        }
    }
}

}  // namespace Quorvel::ZR2024
