/*
 * Adds the app's menu handling to the shared item grid. `InitAssets` prepares the back button and
 * the icon, runs the shared set-up and, for a horizontal row, queues a scroll to the worn item for
 * the next frame. `OnAssetEquipped` then keeps the separator in step with the worn item, which the
 * asset container holds as `EquippedSetter`; the scroll and `OpenColors` read that same reference.
 * Leaving through `OnBackButton` only plays animations and blocks input on this page's group.
 */
#include "avatar/customization/screens/CustomizationAssetsScreenApp.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/customization/zr2025/SubCategory.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LinearLayoutGroups.h"
#include "framework/routines/CoroutineManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationAssetsScreenApp> c_CustomizationAssetsScreenAppType(
    "ZR2025.Quorvel.CustomizationAssetsScreenApp");

}  // namespace

void CustomizationAssetsScreenApp::Describe(Engine::TypeBuilder<CustomizationAssetsScreenApp>& type) {
    type.Field("backButton", &CustomizationAssetsScreenApp::backButton);
    type.Field("rightMenuAnimator", &CustomizationAssetsScreenApp::rightMenuAnimator);
    type.Field("separator", &CustomizationAssetsScreenApp::separator);
    type.Field("subCategoryIcon", &CustomizationAssetsScreenApp::subCategoryIcon);
    type.Method("OnBackButton", &CustomizationAssetsScreenApp::OnBackButton);
    type.Method("OpenColors", &CustomizationAssetsScreenApp::OpenColors);
}

void CustomizationAssetsScreenApp::InitAssets() {
    if (backButton) {
        backButton->OnClick.Subscribe(this, &CustomizationAssetsScreenApp::OnBackButton);
    }
    const std::shared_ptr<SubCategory> subCategory = SubCategoryOnChangeVariable::Read(currentSubCategory.Get());
    if (subCategoryIcon) {
        // Without a current sub-category the sprite is cleared, so no icon of an earlier one stays
        // visible.
        subCategoryIcon->SetSprite(subCategory ? subCategory->icon : nullptr);
    }
    CustomizationAssetsScreen::InitAssets();
    // Checked after the shared set-up; a grid without a horizontal row keeps its position and
    // queues nothing.
    if (!assetsContainer || !assetsContainer->GetComponentInChildren<Engine::HorizontalLayoutGroup>()) {
        return;
    }
    // The wait gives the layout group time to place the items; read at once, the worn item's local
    // x could still be the one from before the layout.
    ZADidaz::CoroutineManager::DelayOneFrame([this] { ScrollRowToEquipped(); }, this);
}

std::optional<float> CustomizationAssetsScreenApp::ScrolledRowX() const {
    if (!assetsContainer) {
        return std::nullopt;
    }
    // A sub-category may show no worn item at all: then the row stays where it is.
    const Engine::Ref<CustomizationSetter>& equipped = assetsContainer->EquippedSetter;
    const Engine::Ref<Engine::HorizontalLayoutGroup> row =
        assetsContainer->GetComponentInChildren<Engine::HorizontalLayoutGroup>();
    if (!equipped || !row) {
        return std::nullopt;
    }
    // The row moves by twice the item's offset, to the opposite side: a worn item at local x 150
    // puts the row at -300, one at 0 puts it at 0.
    return -2.0f * equipped->GetTransform()->LocalPosition().x;
}

void CustomizationAssetsScreenApp::ScrollRowToEquipped() {
    const std::optional<float> x = ScrolledRowX();
    if (!x) {
        return;
    }
    // Neither the container nor the row needs a check here, because `ScrolledRowX` returns a value
    // only when both exist. Only x changes; y and z keep their values.
    Engine::Transform* row = assetsContainer->GetComponentInChildren<Engine::HorizontalLayoutGroup>()->GetTransform();
    Engine::Vector3 position = row->LocalPosition();
    position.x = *x;
    row->SetLocalPosition(position);
}

void CustomizationAssetsScreenApp::OnAssetEquipped(CustomizationSetter& setter) {
    CustomizationAssetsScreen::OnAssetEquipped(setter);
    setter.TriggerSelection();
    if (!separator) {
        return;
    }
    // Stays false for a list of one item or none, even when that item has colours, and when
    // nothing is worn.
    bool show = false;
    if (assetsContainer && assetsContainer->Setters.size() > 1) {
        const Engine::Ref<CustomizationSetter>& equipped = assetsContainer->EquippedSetter;
        show = equipped && equipped->HasColors();
    }
    separator->SetActive(show);
}

void CustomizationAssetsScreenApp::OpenColors() {
    const Engine::Ref<CustomizationSetter> equipped = assetsContainer ? assetsContainer->EquippedSetter : nullptr;
    if (!equipped || !equipped->HasColors()) {
        return;
    }
    // The cast gives null for a customisation that is not an `Accessory`, and `ToColors` is then
    // called with that null.
    ToColors(std::dynamic_pointer_cast<Accessory>(equipped->Customization()), equipped->GetGameObject());
}

void CustomizationAssetsScreenApp::OnBackButton() {
    if (rightMenuAnimator) {
        rightMenuAnimator->PlayMirrored();
    }
    if (canvasGroup) {
        // Input stops at once, before the animations have played, so the page takes no further
        // presses while it leaves.
        canvasGroup->SetInteractable(false);
        QBGame::AnimActivator::PlayAnimations(canvasGroup->GetGameObject(), "ToColors", true);
    }
}

}  // namespace Quorvel
