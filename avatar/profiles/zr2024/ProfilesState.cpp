/*
 * Fills the profile list from ProfileManager and turns what the player does on an entry into
 * changes of that manager's data. InitProfiles binds each shown entry to a record and a list
 * position, and choosing or deleting later relies on that position, so the entries must be
 * refreshed whenever the guest list changes. Renaming and deleting take two steps: the first call
 * remembers the entry, and a later one from the keyboard or the question acts on it. Creating a
 * guest only prepares a record for the customisation; SaveProfile is what adds it to the lists.
 */
#include "avatar/profiles/zr2024/ProfilesState.h"

#include <algorithm>
#include <cctype>

#include "app/globals/zr2024/GameGlobals.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/NewProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/profiles/zr2024/ProfileMenuSFX.h"
#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/input/InputManager.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/popups/zr2024/YesNoPopUp.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/terms/Term.h"

namespace Quorvel::ZR2024 {
namespace {

using namespace ProfileScreens;

const Engine::Registered<ProfilesState> c_ProfilesStateType("ZR2024.Quorvel.ProfilesState");

// Zero without a manager, which is why InitProfiles can use the manager unchecked for an entry it
// shows: no entry is shown at a count of zero.
int GuestCount() {
    const ProfileManager* profiles = ProfileManager::Instance();
    return profiles != nullptr ? static_cast<int>(profiles->EditableGuestsProfiles().size()) : 0;
}

}  // namespace

bool IsBlankName(const std::optional<std::string>& name) {
    // An empty string counts as blank because all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for the negative values that plain char can give for
    // non-ASCII bytes.
    return !name || std::ranges::all_of(*name, [](unsigned char c) { return std::isspace(c) != 0; });
}

void ProfilesState::Describe(Engine::TypeBuilder<ProfilesState>& type) {
    type.Field("newProfileDisplay", &ProfilesState::newProfileDisplay);
    type.Field("mainProfileDisplay", &ProfilesState::mainProfileDisplay);
    type.Field("guestProfileDisplays", &ProfilesState::guestProfileDisplays);
    type.Field("profilesAssembly", &ProfilesState::profilesAssembly);
    type.Field("profilesAutoScroll", &ProfilesState::profilesAutoScroll);
    type.Field("keyboard", &ProfilesState::keyboard);
    type.Field("ToKeyboard", &ProfilesState::ToKeyboard);
    type.Field("ToLooks", &ProfilesState::ToLooks);
    type.Field("ToProfiles", &ProfilesState::ToProfiles);
    // What the entries' helpers, the keyboard and the question are bound to in content.
    type.Method("OpenRenameKeyboard", &ProfilesState::OpenRenameKeyboard);
    type.Method("OpenDeletePopup", &ProfilesState::OpenDeletePopup);
    type.Method("CreateProfile", &ProfilesState::CreateProfile);
    // The wrapper turns the content's plain string into the optional that the method takes, so
    // from content a name is never missing, only possibly blank.
    type.MethodWith<std::string>("RenameProfile",
                                 [](ProfilesState& state, const std::string& name) { state.RenameProfile(name); });
    // The wrapper also drops the returned record, which only callers in code can use.
    type.MethodWith<std::string>("CreateNamedProfile",
                                 [](ProfilesState& state, const std::string& name) { state.CreateNamedProfile(name); });
    type.Method("SelectMainProfile", &ProfilesState::SelectMainProfile);
    type.Method("OnSelectNewProfileDisplay", &ProfilesState::OnSelectNewProfileDisplay);
    type.Method("YesNoPopUp_OnOnPopUpClosed", &ProfilesState::YesNoPopUp_OnOnPopUpClosed);
}

void ProfilesState::Awake() {
    if (newProfileDisplay) {
        newProfileDisplay->OnSelected = [this](NewProfileDisplay* entry) { OnNewProfileSelected(entry); };
    }
    // A copy, so adding the main entry does not put it among the guests.
    std::vector<Engine::Ref<ProfileDisplay>> entries = guestProfileDisplays;
    entries.push_back(mainProfileDisplay);
    for (const Engine::Ref<ProfileDisplay>& entry : entries) {
        if (!entry) {
            continue;
        }
        entry->OnSelected = [this](ProfileDisplay* display) { OnProfileSelected(display); };
        entry->OnDeselected = [this](ProfileDisplay* display) { OnProfileDeselected(display); };
        entry->OnValidate = [this](ProfileDisplay* display) { OnProfileValidate(display); };
    }
}

// The entries are rebuilt on each entry to the state, which picks up guests added or renamed since
// the last visit.
void ProfilesState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    InitProfiles();
}

void ProfilesState::UpdateQv() {
    MSSBehaviour::UpdateQv();
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!input || !input->IsPressed(InputId::Back)) {
        return;
    }
    SetFlag(ToLooks, false);
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        const std::string previous = manager->PreviousMenuName;
        // The transition is named after the menu: a previous menu "MainMenu" gives "OutMainMenu",
        // the same pair that is used when no previous menu is known.
        if (!previous.empty()) {
            manager->GoTo(previous, "Out" + previous, false);
        } else {
            manager->GoTo("MainMenu", "OutMainMenu", false);
        }
    }
}

void ProfilesState::InitProfiles() {
    _hoveredDisplay = nullptr;
    const int guests = GuestCount();
    // The main profile takes one of the places. If MAXPROFILES were 6, up to 5 guests would fit,
    // and the new-profile entry would show for 0 to 4 guests and hide at 5.
    const int maxGuests = ::ZR2024::QBGame::GameGlobals::Get().MAXPROFILES - 1;
    if (newProfileDisplay) {
        newProfileDisplay->Show(guests < maxGuests);
    }
    const ProfileManager* profiles = ProfileManager::Instance();
    if (mainProfileDisplay) {
        mainProfileDisplay->Show(true);
        const std::shared_ptr<Profile> main = profiles != nullptr ? profiles->MainProfile() : nullptr;
        mainProfileDisplay->SetProfile(main ? main->Data : nullptr, true);
    }
    for (std::size_t position = 0; position < guestProfileDisplays.size(); ++position) {
        ProfileDisplay* entry = guestProfileDisplays[position].Get();
        if (entry == nullptr) {
            continue;
        }
        // With 3 guests and 5 entries, positions 0 to 2 are shown and 3 and 4 are hidden. Guests
        // beyond the last entry get none.
        const bool shown = static_cast<int>(position) < guests;
        entry->Show(shown);
        if (shown) {
            entry->SetProfile(profiles->EditableGuestsProfiles()[position], false);
            // SelectProfile and DeleteGuestProfile use this as the position in
            // EditableGuestsProfiles.
            entry->Index = static_cast<int>(position);
        }
    }
    SetupNavigation(guests);
    if (profilesAssembly) {
        // Rebuilt last, once the entries that take up room are settled.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(profilesAssembly.Get());
    }
}

void ProfilesState::SetupNavigation(int guestCount) {
    std::vector<Engine::Selectable*> circle;
    if (mainProfileDisplay) {
        circle.push_back(mainProfileDisplay->button.Get());
    }
    // The guest list may be longer than the row of entries, so the smaller count bounds the
    // indexing below.
    const int shownGuests = std::min(guestCount, static_cast<int>(guestProfileDisplays.size()));
    for (int position = 0; position < shownGuests; ++position) {
        const Engine::Ref<ProfileDisplay>& entry = guestProfileDisplays[static_cast<std::size_t>(position)];
        // A null keeps the loop simple, as LinkCircle drops it.
        circle.push_back(entry ? entry->button.Get() : nullptr);
    }
    // Must stay the same test as in InitProfiles, or the circle would lead to a hidden entry or
    // skip a visible one.
    if (newProfileDisplay && guestCount < ::ZR2024::QBGame::GameGlobals::Get().MAXPROFILES - 1) {
        circle.push_back(newProfileDisplay->Button());
    }
    LinkCircle(std::move(circle));
}

void ProfilesState::OnNewProfileSelected(NewProfileDisplay* /*entry*/) {
    // Deselecting an entry leaves its helpers showing; they are hidden here or in
    // OnProfileSelected, when the next entry is selected.
    if (_previousDisplay) {
        _previousDisplay->ShowHelpers(false);
    }
}

void ProfilesState::OnProfileSelected(ProfileDisplay* entry) {
    // Hiding comes before showing, so an entry selected again straight after being left ends with
    // its helpers visible.
    if (_previousDisplay) {
        _previousDisplay->ShowHelpers(false);
    }
    _hoveredDisplay = entry;
    if (entry != nullptr) {
        entry->ShowHelpers(true);
    }
}

void ProfilesState::OnProfileDeselected(ProfileDisplay* entry) {
    // Tested because the next entry may already have been selected, and its hover must not be
    // wiped by a late deselection.
    if (_hoveredDisplay.Get() == entry) {
        _hoveredDisplay = nullptr;
    }
    _previousDisplay = entry;
}

void ProfilesState::OnProfileValidate(ProfileDisplay* entry) {
    if (entry != nullptr) {
        SelectProfile(entry->Main, entry->Index);
    }
}

// Passes the chosen record to the manager as the one being customised. A missing main profile or
// an index outside the guest list sets null instead of keeping the earlier choice.
void ProfilesState::SelectProfile(bool main, int index) {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    if (main) {
        const std::shared_ptr<Profile>& mainProfile = profiles->MainProfile();
        profiles->SetCustomizingProfileData(mainProfile ? mainProfile->Data : nullptr);
    } else {
        const std::vector<std::shared_ptr<ProfileSaveData>>& guests = profiles->EditableGuestsProfiles();
        const bool inList = index >= 0 && static_cast<std::size_t>(index) < guests.size();
        profiles->SetCustomizingProfileData(inList ? guests[static_cast<std::size_t>(index)] : nullptr);
    }
    // Reset for main and guests alike: the record set above tells which profile was chosen, not
    // this index.
    profiles->CustomizingProfileIndex = 0;
}

void ProfilesState::SelectMainProfile() {
    SelectProfile(true, 0);
}

void ProfilesState::OnSelectNewProfileDisplay() {
    if (profilesAutoScroll && newProfileDisplay) {
        auto* target = dynamic_cast<Engine::RectTransform*>(newProfileDisplay->GetTransform());
        profilesAutoScroll->AutoScrollTo(target, AutoScrollRect::Align::Centered, false, false);
    }
}

void ProfilesState::OpenRenameKeyboard(ProfileDisplay* entry) {
    // Remembered for RenameProfile, which receives only the text from the keyboard.
    _displayToRename = entry;
    Select(nullptr);
    if (keyboard && entry != nullptr && entry->Profile) {
        // The present name is offered as the starting text.
        keyboard->SetDefaultOutput(entry->Profile->name);
    }
    SetFlag(ToKeyboard, true);
}

void ProfilesState::RenameProfile(const std::optional<std::string>& name) {
    // Tested before the flag is raised, so a blank name neither leaves the keyboard nor changes
    // the entry.
    if (IsBlankName(name)) {
        return;
    }
    SetFlag(ToProfiles, true);
    if (_displayToRename) {
        _displayToRename->RenameProfile(*name);
        // The renamed entry becomes the first selection in place of the earlier one.
        firstSelected = _displayToRename->GetGameObject();
    }
}

void ProfilesState::CreateProfile() {
    if (keyboard) {
        // Removes any text left over, so a new guest does not start with another profile's name.
        keyboard->ClearOutput();
    }
    SetFlag(ToKeyboard, true);
}

std::shared_ptr<ProfileSaveData> ProfilesState::CreateNamedProfile(const std::optional<std::string>& name) {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) {
        return nullptr;
    }
    std::string chosen = name.value_or(std::string());
    // Only a blank name is replaced. A typed one is kept as it is, with its outer spaces and even
    // when another guest has it.
    if (IsBlankName(name)) {
        const std::string text = profiles->NewProfile.Localized();
        // The comparison is exact, so a name that differs only in case counts as free.
        const auto taken = [profiles](const std::string& candidate) {
            return std::ranges::any_of(profiles->AllGuestsProfiles(), [&](const std::shared_ptr<Profile>& guest) {
                return guest && guest->Data && guest->Data->name == candidate;
            });
        };
        // A text without the number's place gives one candidate only: it is taken even when a guest has it.
        const bool numbered = text.find("{0}") != std::string::npos;
        // Tries 0, 1, 2 and so on: if guests already have the names for 0 and 1, the one for 2 is
        // chosen.
        for (int number = 0;; ++number) {
            chosen = FormatProfileNumber(text, number);
            if (!numbered || !taken(chosen)) {
                break;
            }
        }
    }
    auto record = std::make_shared<ProfileSaveData>(profiles->GenerateAvailableId(), chosen, false);
    // Has to come before the look ids are copied below, so that the default look's selection is
    // the one remembered.
    ProfileManager::GiveDefaultLook(*record);
    // Read before the next line sets selectedLookId to 0; swapped, the earlier look id would be
    // lost.
    record->previousLookId = record->selectedLookId;
    record->selectedLookId = 0;
    record->restorePreviousAvatar = true;
    record->CanQuitWithoutSave = true;
    record->newAvatarId = 0;
    if (AvatarManagerBase* avatars = AvatarManagerBase::Instance()) {
        avatars->EnqueueScreenshot(record->SelectedAvatarSaved(), {});
    }
    // The manager shares this record with the caller, so later edits are seen by both. No list of
    // guests holds it yet.
    profiles->SetCustomizingProfileData(record);
    profiles->CustomizingProfileIndex = 0;
    if (ProfileMenuSFX* sounds = ProfileMenuSFX::Instance()) {
        sounds->ValidateName();
    }
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->GoTo("AvatarCustomization", "OutAvatarCustomization", false);
    }
    return record;
}

int ProfilesState::SaveProfile(const std::shared_ptr<ProfileSaveData>& record) {
    ProfileManager* profiles = ProfileManager::Instance();
    // The result 0 has several causes: a missing record, the id 0, no manager, or a wrapper found
    // at position 0.
    if (!record || record->id == 0 || profiles == nullptr) {
        return 0;
    }
    std::vector<std::shared_ptr<ProfileSaveData>>& guests = profiles->EditableGuestsProfiles();
    // Matched by id and not by pointer, so another copy of a listed guest is not added a second
    // time.
    const bool listed = std::ranges::any_of(
        guests, [&](const std::shared_ptr<ProfileSaveData>& guest) { return guest && guest->id == record->id; });
    if (!listed) {
        guests.push_back(record);
    }
    std::vector<std::shared_ptr<Profile>>& wrappers = profiles->AllGuestsProfiles();
    for (std::size_t position = 0; position < wrappers.size(); ++position) {
        if (wrappers[position] && wrappers[position]->Data && wrappers[position]->Data->id == record->id) {
            // The existing wrapper is kept and updated, so whoever holds it goes on with the same
            // object.
            wrappers[position]->UpdateInfos(record);
            return static_cast<int>(position);
        }
    }
    wrappers.push_back(std::make_shared<Profile>(record));
    return -1;
}

void ProfilesState::OpenDeletePopup(ProfileDisplay* entry) {
    const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance();
    // Tested before anything changes, so a second request while the question is open cannot
    // replace the entry it asks about.
    if (entry == nullptr || entry->Main || (question && question->Opened())) {
        return;
    }
    BlockInput(true, "OpenDeletePopup - ProfilesState");
    // The closing handler gets only yes or no, so the entry is kept here for it.
    _displayToDelete = entry;
    if (ProfileMenuSFX* sounds = ProfileMenuSFX::Instance()) {
        sounds->ToDeleteProfile();
    }
    if (question) {
        question->SetTitleText(Term("ProfilePopUp/Profile/Delete/Title", Engine::Edition::ZR2024).Localized());
        question->SetDescriptionText(Term("ProfilePopUp/Profile/Delete", Engine::Edition::ZR2024).Localized());
        question->Open(true, true, false);
    }
    // While the question is open, its answer's hint stands where going back was.
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(Engine::Edition::ZR2024)) {
        hints->RemoveLeftHelper(0);
        hints->AddLeftHelper(2, false, std::string());
    }
}

void ProfilesState::YesNoPopUp_OnOnPopUpClosed(bool validate) {
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(Engine::Edition::ZR2024)) {
        hints->RemoveLeftHelper(2);
        hints->AddLeftHelper(0, false, std::string());
    }
    // Releases the block set by OpenDeletePopup, whichever way the question was answered.
    BlockInput(false, "YesNoPopUp_OnOnPopUpClosed - ProfilesState");
    // The entry may be gone by the time the answer comes; the selection then falls back to
    // firstSelected.
    if (!_displayToDelete) {
        Select(firstSelected.Get());
        return;
    }
    if (validate) {
        // The record goes along with the index so that DeleteGuestProfile can check that the two
        // still belong together.
        DeleteGuestProfile(_displayToDelete->Index, _displayToDelete->Profile);
    } else {
        // After a refusal the player is back on the entry the question was about.
        Select(_displayToDelete->GetGameObject());
    }
}

void ProfilesState::DeleteGuestProfile(int index, const std::shared_ptr<ProfileSaveData>& record) {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<ProfileSaveData>>& guests = profiles->EditableGuestsProfiles();
    // The entry's position must still hold its record: a reload in between may have changed the list.
    if (index < 0 || static_cast<std::size_t>(index) >= guests.size() ||
        (record && guests[static_cast<std::size_t>(index)] != record)) {
        return;
    }
    // Kept because the erase moves the later guests down: after removing position 1 from A, B, C,
    // position 1 holds C, while the wrapper to drop is still the one of B.
    const std::shared_ptr<ProfileSaveData> removed = guests[static_cast<std::size_t>(index)];
    guests.erase(guests.begin() + index);
    std::erase_if(profiles->AllGuestsProfiles(),
                  [&](const std::shared_ptr<Profile>& wrapper) { return wrapper && wrapper->Data == removed; });
    profiles->CleanupObsoleteProfileId();
    // Gives the moved guests their new positions: in the example above, C goes from Index 2 to 1.
    InitProfiles();
    firstSelected = mainProfileDisplay ? mainProfileDisplay->GetGameObject() : nullptr;
    // Cleared first, so the main entry is selected afresh even if it already was the current
    // selection.
    Select(nullptr);
    Select(firstSelected.Get());
}

std::vector<ProfileDisplay*> ProfilesState::GetProfileDisplays() const {
    std::vector<ProfileDisplay*> entries;
    for (const Engine::Ref<ProfileDisplay>& entry : guestProfileDisplays) {
        // Hidden and missing entries are included, so positions match guestProfileDisplays and
        // callers must expect null. With 5 guest entries, the main one is at position 5.
        entries.push_back(entry.Get());
    }
    entries.push_back(mainProfileDisplay.Get());
    return entries;
}

}  // namespace Quorvel::ZR2024
