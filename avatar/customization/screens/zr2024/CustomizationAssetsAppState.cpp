/*
 * Runs the app's 2024 item grid with its colour button, back button and scrolling row.
 * `InitAssets` subscribes both buttons, runs the shared set-up, and then uses `_equippedSetter` to
 * set the colour button and to start the scroll. Later choices arrive through `OnAssetEquipped`,
 * which judges the colour button anew. `OnBackButton` only raises `toSubCategories`; `StopQv`
 * reads that flag to decide whether the menu slides away, and drops the click handlers that the
 * next `InitAssets` adds again.
 */
#include "avatar/customization/screens/zr2024/CustomizationAssetsAppState.h"

#include <algorithm>

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroups.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationAssetsAppState> c_CustomizationAssetsAppStateType(
    "ZR2024.Quorvel.CustomizationAssetsAppState");

// Null when there is no manager, so callers check the result before using it.
AvatarRender* Render() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
}

/// True when the item that the setter shows can be coloured on the avatar.
bool CanBeColoured(const PersonalizationSetter& setter) {
    const AvatarRender* render = Render();
    // A locked item is ruled out first, whatever colours it has; without a render nothing counts
    // as colourable.
    return !setter.IsLocked && render != nullptr &&
           render->HasColorsOrChromas(setter.value, setter.personalizationType, static_cast<int>(setter.AccessoryType));
}

}  // namespace

void CustomizationAssetsAppState::Describe(Engine::TypeBuilder<CustomizationAssetsAppState>& type) {
    type.Field("backButton", &CustomizationAssetsAppState::backButton);
    type.Field("colorButton", &CustomizationAssetsAppState::colorButton);
    type.Field("rightMenuAnimator", &CustomizationAssetsAppState::rightMenuAnimator);
    type.Method("OnColorButton", &CustomizationAssetsAppState::OnColorButton);
    type.Method("OnBackButton", &CustomizationAssetsAppState::OnBackButton);
}

void CustomizationAssetsAppState::InitAssets() {
    if (backButton) {
        backButton->OnClick.Subscribe(this, &CustomizationAssetsAppState::OnBackButton);
    }
    if (colorButton) {
        colorButton->OnClick.Subscribe(this, &CustomizationAssetsAppState::OnColorButton);
    }
    CustomizationAssetsState::InitAssets();
    // Must follow the shared set-up so that the button reflects the item equipped after it. No
    // equipped setter turns the button off.
    SetColorButtonActive(_equippedSetter && CanBeColoured(*_equippedSetter));
    // The categories page also fills the grid while it is hidden; there is nothing to scroll then.
    if (IsActiveAndEnabled()) {
        StartRoutine(ScrollToSelected());
    }
}

void CustomizationAssetsAppState::SetColorButtonActive(bool active) {
    // Repeated calls with the same state stop here, so "NoColorAnim" plays only on a real change
    // and does not restart each time an item is equipped.
    if (!colorButton || active == m_ColorButtonActive) {
        return;
    }
    colorButton->SetInteractable(active);
    if (rightMenuAnimator) {
        QBGame::AnimActivator::PlayAnimations(rightMenuAnimator->GetGameObject(), "NoColorAnim", active);
    }
    // Stored only after the button has been updated; with no button assigned, the remembered state
    // does not move.
    m_ColorButtonActive = active;
}

void CustomizationAssetsAppState::StopQv() {
    CustomizationAssetsState::StopQv();
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    // Only the animation sub-category stops the previews; leaving another one does not touch the
    // render.
    if (subCategory && subCategory->personalizationType == PersonalizationType::Animation) {
        if (AvatarRender* render = Render()) {
            render->StopPreviewAnimations();
        }
    }
    // The menu slides away only when the page closes towards the sub-categories. Closing for
    // another reason, such as opening the colours, leaves it in place.
    if (toSubCategories && toSubCategories->Value() && rightMenuAnimator) {
        rightMenuAnimator->PlayMirrored();
    }
    // Clearing here keeps handlers from piling up when the page opens again, as one left behind
    // would run twice per press.
    if (colorButton) {
        colorButton->OnClick.Clear();
    }
    if (backButton) {
        backButton->OnClick.Clear();
    }
}

void CustomizationAssetsAppState::OnAssetEquipped(PersonalizationSetter* setter) {
    CustomizationAssetsState::OnAssetEquipped(setter);
    SetColorButtonActive(setter != nullptr && CanBeColoured(*setter));
}

void CustomizationAssetsAppState::OnColorButton() {
    AvatarRender* render = Render();
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    // The conditions are tested again at the press, because the render or the equipped item may
    // have changed since the button was enabled.
    if (_equippedSetter && CanBeColoured(*_equippedSetter) && render != nullptr && subCategory) {
        const std::shared_ptr<AccessoriesList> list = subCategory->GetAccessoriesList(*render);
        const auto& worn = render->AccessoriesIndex();
        // The sub-category's index picks the slot in the worn list, and the number in that slot is
        // a position in the accessories list. With index 2 and `worn[2]` equal to 5, the accessory
        // is entry 5.
        const auto type = static_cast<std::size_t>(subCategory->index);
        if (list && type < worn.size()) {
            const int index = worn[type];
            // Stays null when the worn index is negative, past the end or points at an empty
            // entry; `ToColors` is still called then.
            std::shared_ptr<Accessory> accessory;
            if (index >= 0 && index < static_cast<int>(list->personalizations.size()) &&
                list->personalizations[static_cast<std::size_t>(index)]) {
                accessory = list->personalizations[static_cast<std::size_t>(index)]->Value();
            }
            ToColors(accessory, list.get(), _equippedSetter->GetGameObject());
        }
    }
    if (colorButton) {
        colorButton->OnClick.Clear();
    }
}

void CustomizationAssetsAppState::OnBackButton() {
    if (toSubCategories) {
        toSubCategories->SetValue(true);
    }
    // A second press finds no handler, so the request is made once per opening of the page.
    if (backButton) {
        backButton->OnClick.Clear();
    }
}

Engine::Routine CustomizationAssetsAppState::ScrollToSelected() {
    // Sizes and child positions are read only after the frame's layout has run; earlier they could
    // be those of the previous content.
    co_await Engine::EndOfFrame();
    if (!assetsAssembly) {
        co_return;
    }
    auto* row = dynamic_cast<Engine::RectTransform*>(assetsAssembly.Get());
    Engine::RectTransform* viewport = row != nullptr ? row->ParentRect() : nullptr;
    const Engine::Ref<Engine::HorizontalLayoutGroup> layout =
        assetsAssembly->GetGameObject()->GetComponent<Engine::HorizontalLayoutGroup>();
    if (viewport == nullptr || !layout || assetsAssembly->ChildCount() == 0) {
        co_return;
    }
    auto* first = dynamic_cast<Engine::RectTransform*>(assetsAssembly->GetChild(0).Get());
    if (first == nullptr) {
        co_return;
    }
    const float viewportWidth = viewport->Size().x;
    // The first child's width stands for all of them, so the calculation relies on buttons of
    // equal width.
    const float buttonWidth = first->Size().x;
    const float spacing = layout->Spacing();
    const float contentWidth = row->Size().x;
    const float index = static_cast<float>(GetEquippedSetterIndex());
    // Centres the equipped button but stops at the row's start. With a viewport of 400, buttons of
    // 100 and spacing 20, index 3 gives -(50 + 360) = -410, while index 0 gives -50 and is held at
    // -200.
    const float centred = std::min(-(buttonWidth / 2.0f + (buttonWidth + spacing) * index), -viewportWidth / 2.0f);
    Engine::Vector3 position = row->LocalPosition();
    // The other end of the row is the second limit. Ten such buttons are 1180 wide, so x goes no
    // lower than 200 - 1180 = -980, and index 9, centred at -1130, stops there.
    position.x = std::max(centred, viewportWidth / 2.0f - contentWidth);
    row->SetLocalPosition(position);
}

// Counts setters, not children: with a setter, a plain child and then the equipped setter, the
// result is 1. Returns 0 when nothing is equipped or the setter is not in the row, which scrolls
// to the start.
int CustomizationAssetsAppState::GetEquippedSetterIndex() const {
    if (!assetsAssembly || !_equippedSetter) {
        return 0;
    }
    int index = 0;
    for (int child = 0; child < assetsAssembly->ChildCount(); ++child) {
        const Engine::Ref<PersonalizationSetter> setter =
            assetsAssembly->GetChild(child)->GetGameObject()->GetComponent<PersonalizationSetter>();
        if (!setter) {
            continue;
        }
        if (setter == _equippedSetter) {
            return index;
        }
        ++index;
    }
    return 0;
}

}  // namespace Quorvel::ZR2024
