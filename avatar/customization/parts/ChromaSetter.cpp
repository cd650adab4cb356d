/*
 * Ties a button to one chroma of its accessory, found by colour index, and answers the base
 * class's questions through that chroma's asset ID. The worn, locked and new states are all looked
 * up by this ID, while the icon comes from the chroma object and may arrive later through a
 * callback. Committing and previewing make the same `SetChroma` call with a different last
 * argument.
 */
#include "avatar/customization/parts/ChromaSetter.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/Chroma.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/parts/IColorsScreen.h"

namespace Quorvel {
namespace {

const Engine::Registered<ChromaSetter> c_ChromaSetterType("Quorvel.ChromaSetter");

}  // namespace

void ChromaSetter::Describe(Engine::TypeBuilder<ChromaSetter>& /*type*/) {}

void ChromaSetter::SetImage() {
    if (!image) {
        return;
    }
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (!GetAccessory()) {
        return;
    }
    const std::shared_ptr<Chroma> chroma = GetAccessory()->GetChroma(ColorIndex());
    if (!chroma) {
        return;
    }
    image->SetSprite(chroma->GetCustoIcon());
    if (chroma->IsCustoIconLoaded()) {
        return;
    }
    // The icon loads on a later frame; by then the pooled button may show another chroma or be gone.
    const Engine::Ref<ChromaSetter> self(this);
    // Remembers which chroma the request was for. If the button asked for ID 41 and has since been
    // reused for 57, the comparison in the callback fails and the late icon is dropped.
    const std::int32_t id = GetCustoID();
    chroma->LoadCustoIcon(
        [self, id](CustomizationAsset&, const AsyncOperationResult<Engine::Ref<Engine::Sprite>>& icon) {
            if (self && self->image && self->GetCustoID() == id && icon.Value) {
                self->image->SetSprite(icon.Value);
            }
        });
}

bool ChromaSetter::GetEquippedState(const PlayerAvatarController* controller) const {
    std::int32_t worn = 0;
    // `worn` counts only when the lookup succeeds. Without the accessory test, `GetCustoID` would
    // give 0, which would equal the initial 0 in `worn`.
    if (!controller || !GetAccessory() ||
        !controller->TryGetCurrentCustoID(CustomizationAsset::Type::Chroma,
                                          static_cast<std::int32_t>(GetAccessoryType()), worn)) {
        return false;
    }
    return worn == GetCustoID();
}

bool ChromaSetter::GetLockedState() const {
    return CustomizationAsset::IsLocked(GetCustoID());
}

bool ChromaSetter::GetNewState() const {
    return CustomizationAsset::IsNew(GetCustoID());
}

std::int32_t ChromaSetter::GetCustoID() const {
    return GetAccessory() ? GetAccessory()->GetChromaID(ColorIndex()) : 0;
}

void ChromaSetter::EquipColor() {
    if (const std::shared_ptr<PlayerAvatarController> avatar = CustomizationAvatar()) {
        // True commits the chroma, where `ApplyColorToView` passes false; only this path also
        // marks the edit as modified.
        avatar->SetChroma(GetAccessory(), ColorIndex(), true);
    }
    if (GetAccessory()) {
        MarkModified();
    }
}

void ChromaSetter::ApplyColorToView() {
    if (const std::shared_ptr<PlayerAvatarController> avatar = CustomizationAvatar()) {
        avatar->SetChroma(GetAccessory(), ColorIndex(), false);
    }
}

void ChromaSetter::ResetNew() {
    // Clears the mark under the same ID that `GetNewState` reads, before the screen is told to
    // refresh its own new marks.
    CustomizationAsset::SetNew(GetCustoID(), false);
    if (Container() && Container()->Screen()) {
        Container()->Screen()->RefreshAssetsNew();
    }
}

}  // namespace Quorvel
