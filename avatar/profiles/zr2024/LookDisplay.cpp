/*
 * Draws one look and passes focus and clicks on to whoever owns the entry through three callbacks.
 * It decides nothing itself: the owner fills it with `SetLook`, sets the deletion hint apart with
 * `SetCanDelete`, and acts on the callbacks.
 */
#include "avatar/profiles/zr2024/LookDisplay.h"

#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel::ZR2024 {
namespace {

using namespace ProfileScreens;

const Engine::Registered<LookDisplay> c_LookDisplayType("ZR2024.Quorvel.LookDisplay");

}  // namespace

void LookDisplay::Describe(Engine::TypeBuilder<LookDisplay>& type) {
    type.Field("image", &LookDisplay::image);
    type.Field("button", &LookDisplay::button);
    type.Field("borderCircle", &LookDisplay::borderCircle);
    type.Field("selectedIcon", &LookDisplay::selectedIcon);
    type.Field("helperEquip", &LookDisplay::helperEquip);
    type.Field("helperDelete", &LookDisplay::helperDelete);
}

void LookDisplay::Awake() {
    if (button) {
        button->OnClick.Subscribe(this, [this] {
            // The callback is tested at the click, not at the subscription, so an owner may assign
            // or replace `OnValidate` after this `Awake` has run.
            if (OnValidate) {
                OnValidate(this);
            }
        });
    }
}

void LookDisplay::Show(bool show) {
    GetGameObject()->SetActive(show);
}

// Entries are reused for different looks, so each call sets the picture and all three marks anew.
// A null look clears the picture. The hint for wearing is the opposite of the worn marks, as a
// worn look cannot be put on again.
void LookDisplay::SetLook(std::shared_ptr<AvatarSavedData> look, bool selected) {
    Look = std::move(look);
    if (image) {
        image->SetTexture(Look ? Engine::Ref<Engine::Texture>(&Look->GetAvatarPreview()) : nullptr);
    }
    Selected = selected;
    SetShown(selectedIcon, selected);
    SetShown(borderCircle, selected);
    SetShown(helperEquip, !selected);
    // Switching the marks and hints can change the space the entry needs, so the parent is laid
    // out again at once.
    if (Engine::Transform* parent = GetTransform()->ParentOrNull()) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Engine::RectTransform*>(parent));
    }
    if (button) {
        button->SetInteractable(true);
    }
}

void LookDisplay::SetCanDelete(bool canDelete) {
    _canDelete = canDelete;
    SetShown(helperDelete, canDelete);
}

void LookDisplay::OnSelect(Engine::BaseEventData& /*event*/) {
    if (OnSelected) {
        OnSelected(this);
    }
}

void LookDisplay::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (OnDeselected) {
        OnDeselected(this);
    }
}

}  // namespace Quorvel::ZR2024
