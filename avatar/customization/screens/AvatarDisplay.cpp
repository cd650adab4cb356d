/*
 * Shows one saved look and reports what the player does with it. OnCreate wires the button once,
 * while Init runs for each look the display is given and replaces preview and title. Selection,
 * deselection and clicks leave as events that carry the display itself, so one handler can serve a
 * whole row.
 */
#include "avatar/customization/screens/AvatarDisplay.h"

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarDisplay> c_AvatarDisplayType("ZR2025.Quorvel.AvatarDisplay");

}  // namespace

void AvatarDisplay::Describe(Engine::TypeBuilder<AvatarDisplay>& type) {
    type.Field("image", &AvatarDisplay::image);
    type.Field("button", &AvatarDisplay::button);
    type.Field("titleText", &AvatarDisplay::titleText);
    type.Field("deleteHelper", &AvatarDisplay::deleteHelper);
    type.Method("OnSelect", &AvatarDisplay::OnSelect);
    type.Method("OnDeselect", &AvatarDisplay::OnDeselect);
    type.Method("OnButtonClick", &AvatarDisplay::OnButtonClick);
}

Engine::Selectable* AvatarDisplay::Selectable() const {
    return button.Get();
}

// The subscription belongs to the object, not to the look shown; made in Init, it would be
// repeated each time the pool reuses the display.
void AvatarDisplay::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, &AvatarDisplay::OnButtonClick);
    }
}

void AvatarDisplay::Init(Engine::Transform* parent, std::shared_ptr<AvatarSavedData> savedData) {
    GetTransform()->SetParent(parent, false);
    SavedData = std::move(savedData);
    // A null look is stored, but the preview and title stay as they were.
    if (!SavedData) {
        return;
    }
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (image && manager) {
        image->SetTexture(manager->GetPreviewForAvatarID(SavedData->id).Get());
    }
    if (!titleText) {
        return;
    }
    const Engine::Ref<CustomizationAssetsDatabase> database = CustomizationAssetsDatabase::GetInstance();
    const std::shared_ptr<CustomizationAsset> title = database ? database->GetCustoByID(SavedData->titleID) : nullptr;
    // The ID may find nothing or an asset of another kind; in both cases the text is switched off,
    // so a reused display doesn't show its former title.
    const bool isTitle = title && title->CustoType() == CustomizationAsset::Type::Title;
    titleText->SetEnabled(isTitle);
    if (isTitle) {
        // The asset's plain name stands in when there is no localised text.
        titleText->SetText(title->Localized().value_or(title->Name));
    }
    // Balances the lookup above, whether or not it found a title. It comes after the last use of
    // the asset.
    if (database) {
        database->ReleaseCustoByID(SavedData->titleID, false);
    }
}

void AvatarDisplay::ShowDeleteHelper(bool show) {
    if (deleteHelper) {
        deleteHelper->SetActive(show);
    }
}

void AvatarDisplay::OnSelect() {
    OnSelected.Raise(this);
}

void AvatarDisplay::OnDeselect() {
    OnDeselected.Raise(this);
}

void AvatarDisplay::OnButtonClick() {
    OnValidate.Raise(this);
}

}  // namespace Quorvel
