/*
 * Drives the profile list of the avatar screens. On entry in the 2024 edition it initialises the
 * profile manager and the profiles component, binds the profile cards, and repeats this after each
 * load of the save. A tapped card leads to the looks state, while the new-profile button leaves
 * two exchange values for the later states and leads to the rename state. Deletion arrives from
 * outside as data carrying a profile id, which is turned into a position among the guests before
 * the record is removed and the save written.
 */
#include "app/profiles/AvatarCustomizationProfileState.h"

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/popups/SaveFailedPopUp.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/profiles/zr2024/ProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/profiles/zr2024/ProfilesState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/save/zr2024/SharedRecords.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame {
namespace {

const StateRegistration c_AvatarCustomizationProfileStateRegistration(EAppState::AvatarCustomizationProfiles, [] {
    return ZADidaz::MakeQBObject<AvatarCustomizationProfileState>();
});

bool NameContains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

AvatarCustomizationProfileState::AvatarCustomizationProfileState() : MenuState(EAppState::AvatarCustomizationProfiles) {
    m_LogUnregisteredObjects = false;
}

void AvatarCustomizationProfileState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    // Other editions stop here with the layout shown, so the profile manager and the save events
    // are touched in 2024 alone; Exit repeats the test to match.
    if (GetEdition() != Engine::Edition::ZR2024) {
        return;
    }
    // Called directly as well as subscribed, because a save loaded before this entry raises no
    // event now.
    InitProfiles();
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024)
        .Subscribe(this, [this](Quorvel::LoadReturnCode /*code*/) { InitProfiles(); });
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024)
        .Subscribe(this, &AvatarCustomizationProfileState::OnAvatarSaved);
    ShowAvatarIcon();
}

void AvatarCustomizationProfileState::Exit() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        // Removed by owner, since the load handler is a lambda and cannot be named again for a
        // single removal. A handler left behind would go on rebuilding the list after the screen
        // is gone.
        Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).UnsubscribeAll(this);
        Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024).UnsubscribeAll(this);
    }
    MenuState::Exit();
    HidePrefab();
}

void AvatarCustomizationProfileState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    ShowAvatarIcon();
}

void AvatarCustomizationProfileState::ShowAvatarIcon() {
    SetMainAvatarIcon(true);
}

// The order matters: the manager is initialised before the component that shows its profiles, and
// the cards are bound last because PreStartQv may have changed them. Calling it again is fine, as
// the binding step replaces this state's earlier handlers.
void AvatarCustomizationProfileState::InitProfiles() {
    if (Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance()) {
        profiles->InitQv();
    }
    if (FindComponent(m_ProfilesState, "QvProfilesState")) {
        m_ProfilesState->PreStartQv();
    }
    SetProfilesButtonsDelegate();
}

void AvatarCustomizationProfileState::SetProfilesButtonsDelegate() {
    if (!m_ProfilesState) {
        return;
    }
    for (Quorvel::ZR2024::ProfileDisplay* display : m_ProfilesState->GetProfileDisplays()) {
        // A display without a button cannot be tapped, so it is passed over and the rest are still
        // bound.
        if (display == nullptr || !display->button) {
            continue;
        }
        // Handlers set with the layout, and the display's own that chooses the profile, stay; only this state's
        // are replaced.
        display->button->OnClick.UnsubscribeAll(this);
        // The handler shares ownership of the record, which therefore lives at least as long as
        // the handler.
        const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData> profile = display->Profile;
        // Past the screen's control routing, so with its guard: a card tapped again while the screen closes would ask
        // for the looks a second time.
        display->button->OnClick.Subscribe(this, [this, profile] {
            if (!IsUnsafeUIEvent()) {
                MoveToLookState(profile);
            }
        });
    }
}

void AvatarCustomizationProfileState::MoveToLookState(
    const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& /*profile*/) {
    // The looks state shows the profile manager's customised profile, which the display's own click chose.
    CloseTowards(EAppState::AvatarCustomizationLooks);
}

bool AvatarCustomizationProfileState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (NameContains(name, "New Profile")) {
        NewProfile();
        return true;
    }
    // The forced way to the looks exists outside 2024 alone, where no profile cards are bound to
    // lead there.
    if (GetEdition() != Engine::Edition::ZR2024 && NameContains(name, "ForceLook")) {
        CloseTowards(EAppState::AvatarCustomizationLooks);
        return true;
    }
    return false;
}

void AvatarCustomizationProfileState::NewProfile() {
    // Both values are written before leaving, because the rename state reads NewProfile as it
    // enters. NewLook is reset too, so that a true value left by an earlier new look does not
    // carry over into this flow.
    WriteValue(Key(EStateExchange::NewProfile), true);
    WriteValue(Key(EStateExchange::NewLook), false);
    if (GetEdition() == Engine::Edition::ZR2024 && m_ProfilesState) {
        // The profile exists before it is named: the rename state edits the manager's customised
        // profile and creates none itself.
        m_ProfilesState->CreateNamedProfile(std::string("New profile"));
    }
    CloseTowards(EAppState::AvatarCustomizationRename);
}

void AvatarCustomizationProfileState::ReceiveData(const ZADidaz::ReferenceKey& reference,
                                                  const ZADidaz::ArrayList& arguments) {
    MenuState::ReceiveData(reference, arguments);
    // The looks state sends this after it has gone back, with the id as the first argument. An
    // argument that cannot be read as an int deletes nothing.
    if (reference.ToString() != "DeleteProfile" || arguments.empty()) {
        return;
    }
    int profileId = 0;
    if (GetArgument(0, arguments, profileId)) {
        DeleteProfile(profileId);
    }
}

int AvatarCustomizationProfileState::GetGuestProfileIndex(int profileId) const {
    Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
    if (profiles == nullptr) {
        return -1;
    }
    const std::vector<std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>>& guests = profiles->EditableGuestsProfiles();
    // Empty entries are skipped but still counted, so the result indexes the same list. With
    // guests of ids 4, 7 and 9, id 7 gives 1 and id 5 gives -1.
    for (std::size_t index = 0; index < guests.size(); ++index) {
        if (guests[index] && guests[index]->id == profileId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void AvatarCustomizationProfileState::DeleteProfile(int profileId) {
    Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
    if (profiles == nullptr || !m_ProfilesState) {
        return;
    }
    const int index = GetGuestProfileIndex(profileId);
    // An id that belongs to no guest, such as one already deleted, ends here without a save.
    if (index < 0) {
        return;
    }
    // The index and the record come from the same list with no change in between, so both
    // arguments name the same guest.
    m_ProfilesState->DeleteGuestProfile(index, profiles->EditableGuestsProfiles()[static_cast<std::size_t>(index)]);
    Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2024).Save();
}

void AvatarCustomizationProfileState::OnAvatarSaved(bool success) {
    if (!success) {
        PopUpSaveFailed();
    }
}

}  // namespace QBGame
