/*
 * Lists looks in a pop-up and applies the chosen one. `Init` has to come before `StartScene`,
 * which reads the profile for the pictures and then fills the entries. A click travels from an
 * entry's `OnValidate` through `OnLookValidate` to `SelectLook`, which writes the choice into the
 * profile, loads the avatar and closes the pop-up.
 */
#include "avatar/profiles/zr2024/LooksPopUp.h"

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/LookDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Transform.h"
#include "game/input/InputManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LooksPopUp> c_LooksPopUpType("ZR2024.Quorvel.LooksPopUp");

}  // namespace

void LooksPopUp::Describe(Engine::TypeBuilder<LooksPopUp>& type) {
    type.Field("lookDisplays", &LooksPopUp::lookDisplays);
}

void LooksPopUp::Awake() {
    PopUp::Awake();
    for (const Engine::Ref<LookDisplay>& entry : lookDisplays) {
        if (entry) {
            // The callback holds a plain `this`, so an entry must not report a click after the
            // pop-up is gone.
            entry->OnValidate = [this](LookDisplay* display) { OnLookValidate(display); };
        }
    }
}

void LooksPopUp::Init(Engine::Transform* guide, std::shared_ptr<ProfileSaveData> profile) {
    avatarGuide = guide;
    Profile = std::move(profile);
}

void LooksPopUp::StartScene() {
    PopUp::StartScene();
    // The pictures come first because `SetDisplays` reads `AvatarPreviews`.
    SetAvatarPreviews();
    SetDisplays();
}

void LooksPopUp::SetAvatarPreviews() {
    // A profile has one to five looks: only those are read.
    for (std::size_t position = 0; position < AvatarPreviews.size(); ++position) {
        // The tests run from left to right, so a missing profile, a position beyond its looks and
        // an empty slot all end before the look is read, and give an empty picture.
        const bool exists =
            Profile && position < Profile->avatarSavedDatas.size() && Profile->avatarSavedDatas[position];
        AvatarPreviews[position] =
            exists ? Engine::Ref<Engine::Texture2D>(&Profile->avatarSavedDatas[position]->GetAvatarPreview()) : nullptr;
    }
}

void LooksPopUp::SetDisplays() {
    const ProfileManager* profiles = ProfileManager::Instance();
    const std::shared_ptr<ProfileSaveData> customised =
        profiles != nullptr ? profiles->CustomizingProfileData() : nullptr;
    const std::size_t count = customised ? customised->avatarSavedDatas.size() : 0;
    for (std::size_t position = 0; position < lookDisplays.size(); ++position) {
        LookDisplay* entry = lookDisplays[position].Get();
        // A missing entry still uses up its position: with three looks and the entry at 1 missing,
        // looks 0 and 2 are shown and look 1 is not.
        if (entry == nullptr) {
            continue;
        }
        const bool shown = position < count;
        entry->Show(shown);
        if (shown) {
            const bool hasPreview = position < AvatarPreviews.size() && AvatarPreviews[position];
            entry->SetLook(customised->avatarSavedDatas[position], hasPreview);
        }
    }
}

void LooksPopUp::Update() {
    PopUp::Update();
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (input && input->IsPressed(InputId::Back)) {
        Leave();
    }
}

void LooksPopUp::OnLookValidate(LookDisplay* entry) {
    SelectLook(entry != nullptr ? entry->Id() : -1);
}

// Without a profile nothing happens and the pop-up stays open. Otherwise the choice is stored and
// the pop-up closes, even when the guide or a manager is missing and no avatar can be loaded. The
// id is stored before `SelectedAvatarSaved` is asked, so that the newly chosen look is the one
// loaded.
void LooksPopUp::SelectLook(std::int32_t id) {
    if (!Profile) {
        return;
    }
    Profile->selectedLookId = id;
    AvatarManagerBase* avatars = AvatarManagerBase::Instance();
    const ProfileManager* profiles = ProfileManager::Instance();
    if (avatarGuide && avatars != nullptr && profiles != nullptr) {
        avatars->LoadAvatar(avatarGuide.Get(), Profile->SelectedAvatarSaved(), profiles->PlayerSelectedIndex(), false);
    }
    Leave();
}

void LooksPopUp::Leave() {
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(this, true);
    }
}

}  // namespace Quorvel::ZR2024
