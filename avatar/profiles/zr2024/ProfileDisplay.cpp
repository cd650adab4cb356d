/*
 * Presents one profile record and reports selection, deselection and clicks through three
 * callbacks, each skipped while unset. SetProfile stores the shared record, marks the entry as
 * main or guest and refreshes the name and picture; Show and ShowHelpers branch on that mark.
 * Because the record is shared, renaming here changes the profile itself.
 */
#include "avatar/profiles/zr2024/ProfileDisplay.h"

#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {
namespace {

using namespace ProfileScreens;

const Engine::Registered<ProfileDisplay> c_ProfileDisplayType("ZR2024.Quorvel.ProfileDisplay");

}  // namespace

void ProfileDisplay::Describe(Engine::TypeBuilder<ProfileDisplay>& type) {
    type.Field("Main", &ProfileDisplay::Main);
    type.Field("Index", &ProfileDisplay::Index);
    type.Field("image", &ProfileDisplay::image);
    type.Field("profileName", &ProfileDisplay::profileName);
    type.Field("button", &ProfileDisplay::button);
    type.Field("selectHelper", &ProfileDisplay::selectHelper);
    type.Field("renameHelper", &ProfileDisplay::renameHelper);
    type.Field("deleteHelper", &ProfileDisplay::deleteHelper);
}

void ProfileDisplay::Awake() {
    if (button) {
        button->OnClick.Subscribe(this, [this] {
            if (OnValidate) {
                OnValidate(this);
            }
        });
    }
}

void ProfileDisplay::Show(bool show) {
    if (Main) {
        GetGameObject()->SetActive(show);
        return;
    }
    // A guest entry without a parent falls back to switching its own object.
    Engine::Transform* parent = GetTransform()->ParentOrNull();
    Engine::GameObject* holder = parent != nullptr ? parent->GetGameObject() : GetGameObject();
    holder->SetActive(show);
}

void ProfileDisplay::SetProfile(std::shared_ptr<ProfileSaveData> record, bool main) {
    // The move leaves `record` empty, so everything below reads `Profile`. A null record blanks
    // the entry: empty name, null picture.
    Profile = std::move(record);
    Main = main;
    if (profileName) {
        profileName->SetText(Profile ? Profile->name : std::string());
    }
    const std::shared_ptr<AvatarSavedData> look = Profile ? Profile->SelectedAvatarSaved() : nullptr;
    Preview = look ? Engine::Ref<Engine::Texture2D>(&look->GetAvatarPreview()) : nullptr;
    if (image) {
        image->SetTexture(Preview);
    }
}

void ProfileDisplay::RenameProfile(const std::string& name) {
    // The record and the label are updated independently, so an entry lacking either one still
    // takes the name in the other.
    if (Profile) {
        Profile->name = name;
    }
    if (profileName) {
        profileName->SetText(name);
    }
}

void ProfileDisplay::ShowHelpers(bool show) {
    // For the main entry the call does nothing, even with false.
    if (!Main) {
        SetShown(deleteHelper, show);
    }
}

void ProfileDisplay::OnSelect(Engine::BaseEventData& /*event*/) {
    if (OnSelected) {
        OnSelected(this);
    }
}

void ProfileDisplay::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (OnDeselected) {
        OnDeselected(this);
    }
}

}  // namespace Quorvel::ZR2024
