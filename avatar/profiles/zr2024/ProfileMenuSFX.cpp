/*
 * Gives the profile screens one place to play their sounds from. Each public method passes its own
 * event to Play, which forwards it to the sound manager. Code reaches the live object through
 * Instance(), while content calls the methods by their registered names. Awake and OnDestroy keep
 * the shared slot behind Instance() up to date.
 */
#include "avatar/profiles/zr2024/ProfileMenuSFX.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/sound/manager/zr2024/FmodManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProfileMenuSFX> c_ProfileMenuSFXType("ZR2024.Quorvel.ProfileMenuSFX");

// Returns the slot by reference, so Awake and OnDestroy write to the same one that Instance()
// reads.
Engine::Ref<ProfileMenuSFX>& TheSounds() {
    return Engine::ProcessState<Engine::Ref<ProfileMenuSFX>>();
}

}  // namespace

void ProfileMenuSFX::Describe(Engine::TypeBuilder<ProfileMenuSFX>& type) {
    // Each sound is registered twice, as an event field and as a method, and the two names differ
    // only in the case of the first letter. Keep the pairs in step when adding a sound.
    type.Field("navigateNewProfile", &ProfileMenuSFX::navigateNewProfile);
    type.Field("validateNewProfile", &ProfileMenuSFX::validateNewProfile);
    type.Field("navigateMainProfile", &ProfileMenuSFX::navigateMainProfile);
    type.Field("navigateGuestProfile", &ProfileMenuSFX::navigateGuestProfile);
    type.Field("validateProfile", &ProfileMenuSFX::validateProfile);
    type.Field("toDeleteProfile", &ProfileMenuSFX::toDeleteProfile);
    type.Field("validateDeleteProfile", &ProfileMenuSFX::validateDeleteProfile);
    type.Field("backLooks", &ProfileMenuSFX::backLooks);
    type.Field("navigateNewLook", &ProfileMenuSFX::navigateNewLook);
    type.Field("navigateLook", &ProfileMenuSFX::navigateLook);
    type.Field("validateLook", &ProfileMenuSFX::validateLook);
    type.Field("deleteLook", &ProfileMenuSFX::deleteLook);
    type.Field("validateName", &ProfileMenuSFX::validateName);
    // Most of the sounds are played by the screens' content: their entries' selection and their buttons.
    type.Method("NavigateNewProfile", &ProfileMenuSFX::NavigateNewProfile);
    type.Method("ValidateNewProfile", &ProfileMenuSFX::ValidateNewProfile);
    type.Method("NavigateMainProfile", &ProfileMenuSFX::NavigateMainProfile);
    type.Method("NavigateGuestProfile", &ProfileMenuSFX::NavigateGuestProfile);
    type.Method("ValidateProfile", &ProfileMenuSFX::ValidateProfile);
    type.Method("ToDeleteProfile", &ProfileMenuSFX::ToDeleteProfile);
    type.Method("ValidateDeleteProfile", &ProfileMenuSFX::ValidateDeleteProfile);
    type.Method("BackLooks", &ProfileMenuSFX::BackLooks);
    type.Method("NavigateNewLook", &ProfileMenuSFX::NavigateNewLook);
    type.Method("NavigateLook", &ProfileMenuSFX::NavigateLook);
    type.Method("ValidateLook", &ProfileMenuSFX::ValidateLook);
    type.Method("DeleteLook", &ProfileMenuSFX::DeleteLook);
    type.Method("ValidateName", &ProfileMenuSFX::ValidateName);
}

// Null before the first Awake and again once the current instance is destroyed, so callers test
// it, as ProfilesState does.
ProfileMenuSFX* ProfileMenuSFX::Instance() {
    return TheSounds().Get();
}

void ProfileMenuSFX::Awake() {
    TheSounds() = this;
}

void ProfileMenuSFX::OnDestroy() {
    // Only the current instance empties the slot. If A wakes and then B, the slot holds B:
    // destroying A leaves it alone, and destroying B sets it to null.
    if (TheSounds().Get() == this) {
        TheSounds() = nullptr;
    }
}

void ProfileMenuSFX::Play(const Engine::Audio::EventReference& event) const {
    // Without a manager the sound is dropped, not kept for later.
    if (FmodManager* manager = FmodManager::Instance()) {
        manager->PlaySound(event);
    }
}

void ProfileMenuSFX::NavigateNewProfile() {
    Play(navigateNewProfile);
}

void ProfileMenuSFX::ValidateNewProfile() {
    Play(validateNewProfile);
}

void ProfileMenuSFX::NavigateMainProfile() {
    Play(navigateMainProfile);
}

void ProfileMenuSFX::NavigateGuestProfile() {
    Play(navigateGuestProfile);
}

void ProfileMenuSFX::ValidateProfile() {
    Play(validateProfile);
}

// ProfilesState::OpenDeletePopup plays this one from code as the question is about to open.
void ProfileMenuSFX::ToDeleteProfile() {
    Play(toDeleteProfile);
}

void ProfileMenuSFX::ValidateDeleteProfile() {
    Play(validateDeleteProfile);
}

void ProfileMenuSFX::BackLooks() {
    Play(backLooks);
}

void ProfileMenuSFX::NavigateNewLook() {
    Play(navigateNewLook);
}

void ProfileMenuSFX::NavigateLook() {
    Play(navigateLook);
}

void ProfileMenuSFX::ValidateLook() {
    Play(validateLook);
}

void ProfileMenuSFX::DeleteLook() {
    Play(deleteLook);
}

// Played from code by ProfilesState::CreateNamedProfile, just before it leaves for the
// customisation.
void ProfileMenuSFX::ValidateName() {
    Play(validateName);
}

}  // namespace Quorvel::ZR2024
