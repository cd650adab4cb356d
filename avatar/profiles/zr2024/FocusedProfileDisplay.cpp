/*
 * Copies a profile's name and the picture of its selected look into the interface. It does not
 * watch the record, so `SetProfile` has to be called again after the name or the selected look
 * changes.
 */
#include "avatar/profiles/zr2024/FocusedProfileDisplay.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<FocusedProfileDisplay> c_FocusedProfileDisplayType("ZR2024.Quorvel.FocusedProfileDisplay");

}  // namespace

void FocusedProfileDisplay::Describe(Engine::TypeBuilder<FocusedProfileDisplay>& type) {
    type.Field("image", &FocusedProfileDisplay::image);
    type.Field("profileName", &FocusedProfileDisplay::profileName);
}

void FocusedProfileDisplay::Show(bool show) {
    GetGameObject()->SetActive(show);
}

// A null record is allowed and clears the name and the picture. A profile whose selected look
// cannot be found keeps its name but loses the picture, so no earlier profile's picture stays
// behind.
void FocusedProfileDisplay::SetProfile(std::shared_ptr<ProfileSaveData> record) {
    Profile = std::move(record);
    if (profileName) {
        profileName->SetText(Profile ? Profile->name : std::string());
    }
    const std::shared_ptr<AvatarSavedData> look = Profile ? Profile->SelectedAvatarSaved() : nullptr;
    Preview = look ? Engine::Ref<Engine::Texture2D>(&look->GetAvatarPreview()) : nullptr;
    if (image) {
        image->SetTexture(Preview);
    }
}

}  // namespace Quorvel::ZR2024
