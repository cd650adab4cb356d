/*
 * Shows the looks of the customised 2024 profile and lets the user choose, add, edit or delete
 * one, or rename or delete the profile itself. Entry and each load of the save rebuild the
 * displays, bind their buttons and refresh which of them can be used. Choosing or deleting a look
 * changes the profile record first, then writes the save and redraws. Editing and renaming leave
 * values in the state exchange for the next screen, and deleting a profile is passed to the
 * profiles state. Records are held weakly across screens and questions, since a load may replace
 * them in the meantime.
 */
#include "app/profiles/zr2024/AvatarCustomizationLookState.h"

#include <algorithm>

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/popups/SaveFailedPopUp.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/profiles/zr2024/LookDisplay.h"
#include "avatar/profiles/zr2024/LooksState.h"
#include "avatar/profiles/zr2024/ProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/fsm/FSM.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::LookDisplay;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

const StateRegistration c_LookStateRegistration(
    EAppState::AvatarCustomizationLooks, [] { return ZADidaz::MakeQBObject<AvatarCustomizationLookState>(); },
    Engine::Edition::ZR2024);

// The previous choice stays on screen this long after the backend answered, so that a second tap does not race it.
constexpr float c_SavingCooldown = 1.0f;

bool Contains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

std::shared_ptr<ProfileSaveData> CustomizedProfile() {
    const ProfileManager* profiles = ProfileManager::Instance();
    return profiles != nullptr ? profiles->CustomizingProfileData() : nullptr;
}

// Compared by id, so another copy of the main record matches too. Without a manager or a main
// profile the answer is false.
bool IsMainProfile(const ProfileSaveData& profile) {
    const ProfileManager* profiles = ProfileManager::Instance();
    const auto& main = profiles != nullptr ? profiles->MainProfile() : nullptr;
    return main && main->Data && main->Data->id == profile.id;
}

// Tests identity, not id: the main profile is stored by value in the save, so its address is
// compared, while guests are looked up by shared pointer. A record from before a reload therefore
// fails even if a new one has the same id.
bool IsInSave(const std::shared_ptr<ProfileSaveData>& profile) {
    const Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
    if (profile.get() == &save.saveSharedWritable.mainProfileData) {
        return true;
    }
    return std::ranges::find(save.saveAvatars.guestsProfilesData, profile) != save.saveAvatars.guestsProfilesData.end();
}

// Meant for binding, where a missing child is worth a warning; UpdateButtonsVisibility searches
// without one.
Engine::Ref<Engine::Button> ChildButton(LookDisplay& display, std::string_view name) {
    const Engine::Ref<Engine::Button> button =
        ZADidaz::Finder::FindComponent<Engine::Button>(display.GetGameObject(), name);
    if (!button) {
        Engine::Log::Warning("AvatarCustomizationLookState: no " + std::string(name) + " under " +
                             display.GetGameObject()->Name());
    }
    return button;
}

void WriteSave() {
    Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2024).Save();
}

}  // namespace

AvatarCustomizationLookState::AvatarCustomizationLookState() : MenuState(EAppState::AvatarCustomizationLooks) {
    m_LogUnregisteredObjects = false;
}

void AvatarCustomizationLookState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    // The displays and the looks component must be ready before the deletion below, which goes
    // through them.
    InitLooks();
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024)
        .Subscribe(this, &AvatarCustomizationLookState::OnGameLoaded);
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024)
        .Subscribe(this, &AvatarCustomizationLookState::OnAvatarSaved);
    if (ReadValue<bool>(Key(EStateExchange::DeleteNewLook), false)) {
        // Cleared before the deletion, so that the request is carried out once and not again on
        // the next entry.
        WriteValue(Key(EStateExchange::DeleteNewLook), false);
        DeleteLastLook();
    }
    // Exit drops the subscription that would end a pending save, so a choice left unanswered on
    // the last visit would otherwise block choosing for good.
    m_IsSaving = false;
}

void AvatarCustomizationLookState::Exit() {
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024)
        .Unsubscribe(this, &AvatarCustomizationLookState::OnGameLoaded);
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024)
        .Unsubscribe(this, &AvatarCustomizationLookState::OnAvatarSaved);
    MenuState::Exit();
    HidePrefab();
}

void AvatarCustomizationLookState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    FindComponent(m_SelectedLook, "SelectedLook");
}

void AvatarCustomizationLookState::OnGameLoaded(Quorvel::LoadReturnCode /*code*/) {
    InitLooks();
}

// PreStartQv comes first because the steps after it read the component's displays and the profile.
// The whole sequence can be repeated, as the binding step removes this state's old handlers before
// adding new ones.
void AvatarCustomizationLookState::InitLooks() {
    if (FindComponent(m_LooksState, "QvLooksState")) {
        m_LooksState->PreStartQv();
    }
    ShowProfile();
    SetLooksButtonsDelegate();
    UpdateButtonsVisibility();
}

void AvatarCustomizationLookState::ShowProfile() {
    // Called again after each choice or deletion, so that the large display follows the record.
    // Without a customised profile it keeps what it last showed.
    if (!m_SelectedLook) {
        return;
    }
    if (const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile()) {
        m_SelectedLook->SetProfile(profile, false);
    }
}

void AvatarCustomizationLookState::DeleteLastLook() {
    const std::shared_ptr<AvatarSavedData> look = m_CreatedLook.lock();
    const std::shared_ptr<ProfileSaveData> profile = m_CreatedLookProfile.lock();
    // Both are forgotten before any early return, so a look is considered for this deletion once
    // at most.
    m_CreatedLook.reset();
    m_CreatedLookProfile.reset();
    // A reload of the save replaces the records and their looks, so a profile that is no longer in the save, or a
    // look that is no longer in its profile, was never saved.
    if (!look || !profile || !IsInSave(profile)) {
        return;
    }
    // The profile on screen is changed through the looks component, which also owns the displays.
    // For another profile the record alone is changed, and when nothing was removed no save is
    // written.
    if (profile == CustomizedProfile() && m_LooksState) {
        m_LooksState->DeleteLook(look);
    } else if (!Quorvel::ZR2024::LooksState::RemoveLook(*profile, look)) {
        return;
    }
    WriteSave();
    UpdateButtonsVisibility();
    ShowProfile();
}

void AvatarCustomizationLookState::SetLooksButtonsDelegate() {
    if (!m_LooksState) {
        return;
    }
    for (const Engine::Ref<LookDisplay>& display : m_LooksState->GetLookDisplays()) {
        if (!display) {
            continue;
        }
        // The handlers keep this reference and test it at the click, since the display may be gone
        // by then.
        const Engine::Ref<LookDisplay> handle = display;
        if (display->button) {
            display->button->OnClick.UnsubscribeAll(this);
            // These clicks bypass the screen's control routing, so they take its guard here: a look tapped again
            // while the screen closes towards the editor would ask for the editor a second time.
            display->button->OnClick.Subscribe(this, [this, handle] {
                if (!IsUnsafeUIEvent()) {
                    SetSelectedLook(handle.Get());
                }
            });
        }
        if (const Engine::Ref<Engine::Button> edit = ChildButton(*display, "EditButton")) {
            edit->OnClick.UnsubscribeAll(this);
            edit->OnClick.Subscribe(this, [this, handle] {
                if (handle && !IsUnsafeUIEvent()) {
                    EditLook(handle->Id());
                }
            });
        }
        if (const Engine::Ref<Engine::Button> remove = ChildButton(*display, "DeleteButton")) {
            // The look is read at the click: a rebuild may have given this display another one since.
            remove->OnClick.UnsubscribeAll(this);
            remove->OnClick.Subscribe(this, [this, handle] {
                if (handle && handle->Look && !IsUnsafeUIEvent()) {
                    DeleteLookPopup(handle->Look);
                }
            });
        }
    }
}

void AvatarCustomizationLookState::SetSelectedLook(LookDisplay* display) {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    // A tap is dropped while an earlier choice is being saved, and a tap on the look already
    // selected costs no save.
    if (m_IsSaving || !profile || display == nullptr || display->Id() == profile->selectedLookId) {
        return;
    }
    // Raised until OnAvatarSaved has waited out the cooldown. With an answer 0.3 seconds after the
    // tap, the next choice is taken at about 1.3 seconds.
    m_IsSaving = true;
    if (m_LooksState) {
        m_LooksState->SelectLook(display->Id(), false);
    }
    WriteSave();
    ShowProfile();
}

void AvatarCustomizationLookState::OnAvatarSaved(bool success) {
    if (!success) {
        PopUpSaveFailed();
    }
    // The cooldown also follows a failed save, so a failure does not leave choosing locked.
    ZADidaz::CoroutineManager::Delay(
        c_SavingCooldown, [this] { m_IsSaving = false; }, this);
}

void AvatarCustomizationLookState::UpdateButtonsVisibility() {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    // A profile keeps at least one look: with two looks the delete buttons show and the cards can
    // be tapped, with one look, or no profile, neither holds.
    const std::size_t looks = profile ? profile->avatarSavedDatas.size() : 0;
    if (m_LooksState) {
        for (const Engine::Ref<LookDisplay>& display : m_LooksState->GetLookDisplays()) {
            if (!display) {
                continue;
            }
            if (const Engine::Ref<Engine::Button> remove =
                    ZADidaz::Finder::FindComponent<Engine::Button>(display->GetGameObject(), "DeleteButton")) {
                remove->GetGameObject()->SetActive(looks > 1);
            }
            if (display->button) {
                display->button->SetInteractable(looks > 1);
            }
        }
    }
    Engine::Ref<Engine::Button> deleteProfile;
    if (FindComponent(deleteProfile, "DeleteProfileBtn")) {
        // The main profile cannot be deleted, so the button is enabled for guests alone.
        deleteProfile->SetInteractable(profile && !IsMainProfile(*profile));
    }
}

bool AvatarCustomizationLookState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (Contains(name, "New Look")) {
        NewLook();
        return true;
    }
    // Matches the "DeleteProfileBtn" that UpdateButtonsVisibility enables. The buttons on the look
    // displays have their own click handlers instead.
    if (Contains(name, "DeleteProfile")) {
        DeleteProfilePopup(CustomizedProfile());
    } else if (Contains(name, "EditName")) {
        RenameProfile();
    }
    return false;
}

void AvatarCustomizationLookState::NewLook() {
    WriteValue(Key(EStateExchange::NewLook), true);
    if (m_LooksState) {
        // The new look is remembered together with its owner, because another profile may be the
        // customised one when DeleteNewLook asks for its removal on a later entry. Both are weak,
        // so they do not keep records alive that a reload has replaced.
        m_CreatedLook = m_LooksState->CreateNamedLook();
        m_CreatedLookProfile = CustomizedProfile();
    }
    CloseTowards(EAppState::AvatarCustomization);
}

void AvatarCustomizationLookState::EditLook(std::int32_t id) {
    // Without a machine there is nowhere to go, so neither the exchange nor the record is touched.
    if (!Fsm()) {
        return;
    }
    WriteValue(Key(EStateExchange::NewLook), false);
    if (const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile()) {
        // The edited look becomes the selected one in the record, but no save is written here.
        profile->selectedLookId = id;
    }
    CloseTowards(EAppState::AvatarCustomization);
}

void AvatarCustomizationLookState::DeleteLookPopup(const std::shared_ptr<AvatarSavedData>& look) {
    const std::weak_ptr<AvatarSavedData> weak = look;
    // The owner is fixed when the question is asked, not when it is answered. If a load has
    // replaced the look or its profile by then, the lock fails and Yes deletes nothing.
    const std::weak_ptr<ProfileSaveData> owner = CustomizedProfile();
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("DeleteLookPopupText"), std::nullopt,
        look && !look->name.empty() ? std::optional<std::string>(look->name) : std::nullopt,
        [this, weak, owner] {
            const std::shared_ptr<AvatarSavedData> target = weak.lock();
            const std::shared_ptr<ProfileSaveData> profile = owner.lock();
            if (target && profile) {
                DeleteLook(*profile, target);
            }
        },
        [] {}, nullptr, std::string());
}

// `profile` must be the owner of the look, and it is compared by address with the customised one.
// A failed removal returns before the save; after a successful one the save is written even if the
// screen has been left, but the redraw needs it active.
void AvatarCustomizationLookState::DeleteLook(ProfileSaveData& profile, const std::shared_ptr<AvatarSavedData>& look) {
    // The question can be answered after the screen has been left, when the profile being customised may be
    // another: the look leaves the profile that it was asked about, and the screen is drawn anew as it opens again.
    if (Active() && &profile == CustomizedProfile().get() && m_LooksState) {
        m_LooksState->DeleteLook(look);
    } else if (!Quorvel::ZR2024::LooksState::RemoveLook(profile, look)) {
        return;
    }
    WriteSave();
    if (Active()) {
        UpdateButtonsVisibility();
        ShowProfile();
    }
}

void AvatarCustomizationLookState::DeleteProfilePopup(const std::shared_ptr<ProfileSaveData>& profile) {
    if (!profile) {
        return;
    }
    const std::weak_ptr<ProfileSaveData> weak = profile;
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("DeleteProfilePopupText"), std::nullopt, profile->name,
        [this, weak] {
            // Waiting a frame keeps the change of screen out of the pop-up's own callback. The
            // record is locked after the wait, so a profile released in the meantime is left
            // alone.
            ZADidaz::CoroutineManager::DelayOneFrame(
                [this, weak] {
                    if (const std::shared_ptr<ProfileSaveData> target = weak.lock()) {
                        DeleteProfile(target);
                    }
                },
                this);
        },
        [] {}, nullptr, std::string());
}

// Deletes nothing itself: it goes back first, then sends the id to the profiles state, which
// removes the guest and writes the save. The callback carries the id rather than the record, and
// the receiver looks it up among the guests current at that time.
void AvatarCustomizationLookState::DeleteProfile(const std::shared_ptr<ProfileSaveData>& profile) {
    if (!profile) {
        return;
    }
    const std::int32_t id = profile->id;
    Back([this, id] {
        ZADidaz::AdvancedFSM::FSM* machine = Fsm();
        if (machine == nullptr) {
            return;
        }
        ZADidaz::AdvancedFSM::FSMState* profiles = machine->GetState(Key(EAppState::AvatarCustomizationProfiles));
        if (profiles != nullptr) {
            profiles->ReceiveData(std::string("DeleteProfile"), ZADidaz::ArrayList{ZADidaz::Value(id)});
        }
    });
}

void AvatarCustomizationLookState::RenameProfile() {
    // With false here the rename state offers the current name instead of the default and goes
    // back after validating.
    WriteValue(Key(EStateExchange::NewProfile), false);
    CloseTowards(EAppState::AvatarCustomizationRename);
}

}  // namespace QBGame::ZR2024
