/*
 * Wraps the profile records of the current save in Profile objects that share them, and maintains
 * the table of which profile each player uses. InitQv comes first: it publishes the instance,
 * wraps the presets and subscribes to the load event. A load then reaches LoadProfiles, which
 * rebuilds the wrappers, clears player slots whose guest is gone and raises OnProfilesLoaded.
 * Guests are held twice, as records in the save and as wrappers here, and lookups match the two by
 * id, so code that adds or removes a guest has to keep both lists in step.
 */
#include "avatar/profiles/zr2024/ProfileManager.h"

#include <algorithm>
#include <limits>

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProfileManager> c_ProfileManagerType("ZR2024.ProfileManager");

Engine::Ref<ProfileManager>& TheInstance() {
    return Engine::ProcessState<Engine::Ref<ProfileManager>>();
}

// Returns a reference into the save that is current at the time of the call, so writing through it
// changes the save. The position is the player index and the value a profile id.
std::array<std::int32_t, 4>& Configuration() {
    return CurrentSave().saveCore.currentProfilesConfiguration;
}

bool IsPlayer(int playerIndex) {
    // With four slots, 0 to 3 pass while -1 and 4 are refused.
    return playerIndex >= 0 && static_cast<std::size_t>(playerIndex) < Configuration().size();
}

}  // namespace

std::string FormatProfileNumber(const std::string& text, int number) {
    static const std::string c_Placeholder = "{0}";
    const std::string digits = std::to_string(number);
    std::string result = text;
    // The search resumes after the digits just inserted, so replaced text is not scanned again.
    // "Guest {0}" with 3 matches at 6, becomes "Guest 3", and the next search starts at 7, the end
    // of the text.
    for (std::size_t at = result.find(c_Placeholder); at != std::string::npos;
         at = result.find(c_Placeholder, at + digits.size())) {
        result.replace(at, c_Placeholder.size(), digits);
    }
    return result;
}

// RandomProfiles is left out because InitQv rebuilds it from BaseGuestsProfiles.
void ProfileManager::Describe(Engine::TypeBuilder<ProfileManager>& type) {
    type.Field("playerSelectedIndex", &ProfileManager::playerSelectedIndex);
    type.Field("AvatarNewProfile", &ProfileManager::AvatarNewProfile);
    type.Field("NewProfile", &ProfileManager::NewProfile);
    type.Field("BaseGuestsProfiles", &ProfileManager::BaseGuestsProfiles);
}

ProfileManager* ProfileManager::Instance() {
    return TheInstance().Get();
}

// ---- Set-up and loading ----

void ProfileManager::InitQv() {
    TheInstance() = this;
    if (!playerSelectedIndex) {
        playerSelectedIndex = Engine::DataAsset::CreateInstance<Quorvel::DataAssets::Variables::IntVariable>();
    }
    // Runs on every call, so entering again also puts the screens back to player 0.
    SetPlayerSelectedIndex(0);
    RandomProfiles.clear();
    for (const Engine::Ref<ProfileSerialized>& preset : BaseGuestsProfiles) {
        // An empty preset still gets a wrapper, with null data. Dropping it would shift the later
        // ones, which GetProfile and GetRandomProfileName find by position.
        RandomProfiles.push_back(std::make_shared<Profile>(preset ? preset->profileSaveData : nullptr));
    }
    // The profile states run this on every entry; one subscription keeps one load of the profiles per save load.
    if (!m_SubscribedToLoads) {
        GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Subscribe(this, &ProfileManager::OnGameLoaded);
        m_SubscribedToLoads = true;
    }
}

void ProfileManager::OnDestroy() {
    // Without this the event would keep a handler on a destroyed object.
    if (m_SubscribedToLoads) {
        GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Unsubscribe(this, &ProfileManager::OnGameLoaded);
        m_SubscribedToLoads = false;
    }
    // Another manager may have run InitQv since and taken the place; its registration must survive
    // this one's end.
    if (TheInstance().Get() == this) {
        TheInstance() = nullptr;
    }
}

void ProfileManager::OnGameLoaded(Quorvel::LoadReturnCode /*ret*/) {
    // The profiles are loaded whatever the return code, and before the event is raised, so that
    // its listeners find the new wrappers.
    LoadProfiles();
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Raise();
}

void ProfileManager::LoadProfiles() {
    SaveGlobals& save = CurrentSave();
    // The main record lives in the section by value; the wrapper shares the section's object.
    std::shared_ptr<ProfileSaveData> main(CurrentSavePtr(), &save.saveSharedWritable.mainProfileData);
    m_MainProfile = std::make_shared<Profile>(main);
    save.saveIdentity.avatar = main->SelectedAvatarSaved();
    m_AllGuestsProfiles.clear();
    std::vector<std::shared_ptr<ProfileSaveData>>& guests = save.saveAvatars.guestsProfilesData;
    // Pruning comes before both the wrapping and the clean-up of player ids: a guest dropped here
    // gets no wrapper, and a player who had it falls back to -1.
    std::erase_if(guests, [](const std::shared_ptr<ProfileSaveData>& guest) {
        return !guest || guest->avatarSavedDatas.empty();
    });
    for (const std::shared_ptr<ProfileSaveData>& guest : guests) {
        guest->used = false;
        m_AllGuestsProfiles.push_back(std::make_shared<Profile>(guest));
    }
    CleanupObsoleteProfileId();
    // Raised last, when the wrappers and the player table already agree with the save.
    OnProfilesLoaded.Raise();
}

void ProfileManager::FirstInitProfiles() {
    SaveGlobals& save = CurrentSave();
    ProfileSaveData& main = save.saveSharedWritable.mainProfileData;
    // The record is overwritten in place, so pointers into the save stay valid. It gets id 0,
    // which the player table uses for the main profile, and needs its default look before the
    // selected one is read below.
    main = ProfileSaveData(0, Engine::Device::Profile().Name, true);
    GiveDefaultLook(main);
    std::shared_ptr<ProfileSaveData> record(CurrentSavePtr(), &main);
    m_MainProfile = std::make_shared<Profile>(record);
    save.saveIdentity.avatar = main.SelectedAvatarSaved();
    if (AvatarManagerBase* avatars = AvatarManagerBase::Instance()) {
        // The pictures are taken by a routine that this method does not wait for, so previews may
        // not be ready on return. The routine receives the shared pointer, which keeps the save
        // object alive meanwhile.
        avatars->StartRoutine(avatars->LoadAvatarAndTakePreviewAllLooks(record));
    }
    for (const std::shared_ptr<Profile>& preset : RandomProfiles) {
        if (preset && preset->Data) {
            preset->Data->used = true;
        }
    }
    m_AllGuestsProfiles.clear();
}

Engine::Routine ProfileManager::InitAllProfilesPreview() {
    AvatarManagerBase* avatars = AvatarManagerBase::Instance();
    if (avatars != nullptr) {
        SaveGlobals& save = CurrentSave();
        std::shared_ptr<ProfileSaveData> main(CurrentSavePtr(), &save.saveSharedWritable.mainProfileData);
        co_await avatars->LoadAvatarAndTakePreviewAllLooks(main);
        save.saveIdentity.avatar = main->SelectedAvatarSaved();
        // A copy: a load while the pictures are taken may replace the list.
        const std::vector<std::shared_ptr<ProfileSaveData>> guests = save.saveAvatars.guestsProfilesData;
        for (const std::shared_ptr<ProfileSaveData>& guest : guests) {
            co_await avatars->LoadAvatarAndTakePreviewAllLooks(guest);
        }
        for (const std::shared_ptr<Profile>& preset : RandomProfiles) {
            co_await avatars->LoadAvatarAndTakePreviewAllLooks(preset ? preset->Data : nullptr);
        }
    }
    // Also runs without an avatar manager, so the profiles get wrapped and announced even when no
    // picture could be taken.
    LoadProfiles();
}

void ProfileManager::GiveDefaultLook(ProfileSaveData& record) {
    const AvatarManagerBase* avatars = AvatarManagerBase::Instance();
    if (avatars == nullptr) {
        return;
    }
    const std::shared_ptr<AvatarSkin> skin = avatars->defaultSkin ? avatars->defaultSkin->Value() : nullptr;
    // Stands in when the manager has no default skin or the skin carries no look, so InitDefault
    // still has a look to work from.
    const AvatarSavedData empty;
    record.InitDefault(skin && skin->avatarSavedData ? *skin->avatarSavedData : empty, avatars->defaultTitle);
}

// ---- Queries ----

Engine::Ref<Engine::Texture2D> ProfileManager::AvatarTextureMain() const {
    return m_MainProfile ? m_MainProfile->AvatarTexture() : nullptr;
}

std::string ProfileManager::MainUserName() const {
    return m_MainProfile && m_MainProfile->Data ? m_MainProfile->Data->name : std::string();
}

std::vector<std::shared_ptr<ProfileSaveData>>& ProfileManager::EditableGuestsProfiles() const {
    return CurrentSave().saveAvatars.guestsProfilesData;
}

std::shared_ptr<Profile> ProfileManager::GetProfile(int index) const {
    if (index == -1) {
        index = PlayerSelectedIndex();
    }
    const std::vector<std::shared_ptr<ProfileSaveData>>& guests = EditableGuestsProfiles();
    if (index < 0 || static_cast<std::size_t>(index) >= guests.size() || !guests[static_cast<std::size_t>(index)]) {
        return nullptr;
    }
    // The position only leads to a record; the wrapper is then found by that record's id. An id of
    // -1 is shared by presets and cannot identify one, so the position decides: position 2 gives
    // RandomProfiles[1], and position 0 has no preset and gives null.
    const std::int32_t id = guests[static_cast<std::size_t>(index)]->id;
    if (id == -1) {
        const int preset = index - 1;
        if (preset < 0 || static_cast<std::size_t>(preset) >= RandomProfiles.size()) {
            return nullptr;
        }
        return RandomProfiles[static_cast<std::size_t>(preset)];
    }
    if (m_MainProfile && m_MainProfile->Data && m_MainProfile->Data->id == id) {
        return m_MainProfile;
    }
    for (const std::shared_ptr<Profile>& guest : m_AllGuestsProfiles) {
        if (guest && guest->Data && guest->Data->id == id) {
            return guest;
        }
    }
    return nullptr;
}

std::string ProfileManager::GetRandomProfileName(int index) const {
    const int preset = index - 1;
    if (preset < 0 || static_cast<std::size_t>(preset) >= RandomProfiles.size()) {
        return {};
    }
    const std::shared_ptr<Profile>& profile = RandomProfiles[static_cast<std::size_t>(preset)];
    return profile && profile->Data ? profile->Data->name : std::string();
}

std::int32_t ProfileManager::GenerateAvailableId() const {
    const auto taken = [this](std::int32_t id) {
        return std::ranges::any_of(m_AllGuestsProfiles, [id](const std::shared_ptr<Profile>& guest) {
            return guest && guest->Data && guest->Data->id == id;
        });
    };
    std::int32_t id = 0;
    do {
        // The range starts at 1 to stay clear of 0, the main profile, and -1, no profile. A taken
        // id is simply drawn again. Only wrapped guests are checked, so a record that is in the
        // save but not yet wrapped does not reserve its id.
        id = Engine::Random::Range(1, std::numeric_limits<std::int32_t>::max());
    } while (taken(id));
    return id;
}

// ---- Players ----

int ProfileManager::PlayerSelectedIndex() const {
    return playerSelectedIndex ? playerSelectedIndex->Value() : 0;
}

void ProfileManager::SetPlayerSelectedIndex(int index) {
    if (playerSelectedIndex) {
        playerSelectedIndex->SetValue(index);
    }
}

void ProfileManager::SaveProfileSlot(ProfileSaveData& psd) {
    const int index = CustomizingProfileIndex;
    std::int32_t id = GetProfileId(index);
    if (id == -1) {
        id = psd.id;
        SetProfileId(id, index);
    }
    if (id == psd.id) {
        return;
    }
    if (index != 0) {
        if (const std::shared_ptr<Profile> replaced = GetProfile(index); replaced && replaced->Data) {
            replaced->Data->used = false;
        }
        psd.used = true;
    }
    // The main record is held by value in the save, so it must not enter the guest list.
    if (psd.id == 0) {
        return;
    }
    // The guest list shares the records, so the one being saved is found by identity first.
    std::shared_ptr<ProfileSaveData> record;
    // `psd` arrives as a plain reference, while the guest list needs shared ownership. That can
    // only be taken from the customised record, and only if it is this very object. A guest
    // already listed needs no pointer, so the error is raised only after the list has been
    // searched.
    if (m_CustomizingProfileData.get() == &psd) {
        record = m_CustomizingProfileData;
    }
    std::vector<std::shared_ptr<ProfileSaveData>>& guests = EditableGuestsProfiles();
    const auto sameId = [&psd](const std::shared_ptr<ProfileSaveData>& guest) { return guest && guest->id == psd.id; };
    if (!std::ranges::any_of(guests, sameId)) {
        if (!record) {
            Engine::Log::Error("ProfileManager.SaveProfileSlot() failed - the profile is not the one being customised");
            return;
        }
        guests.push_back(record);
    }
    const bool wrapped = std::ranges::any_of(m_AllGuestsProfiles, [&psd](const std::shared_ptr<Profile>& guest) {
        return guest && guest->Data && guest->Data->id == psd.id;
    });
    if (!wrapped) {
        // A match is certain here, because the guest was either found above or has just been
        // added, so `listed` can be dereferenced unchecked.
        const auto listed = std::ranges::find_if(guests, sameId);
        m_AllGuestsProfiles.push_back(std::make_shared<Profile>(*listed));
    }
}

void ProfileManager::SetProfileId(std::int32_t profileId, int playerIndex) {
    if (playerIndex < 0) {
        playerIndex = PlayerSelectedIndex();
    }
    if (playerIndex < 1 || !IsPlayer(playerIndex)) {
        return;
    }
    std::array<std::int32_t, 4>& players = Configuration();
    // Clearing comes before assigning, or the new entry would be wiped as well. With {0, 5, -1,
    // 7}, giving profile 7 to player 1 first makes {0, 5, -1, -1}, then {0, 7, -1, -1}. Passing -1
    // just empties the player's slot.
    std::ranges::replace(players, profileId, -1);
    players[static_cast<std::size_t>(playerIndex)] = profileId;
}

std::int32_t ProfileManager::GetProfileId(int playerIndex) const {
    if (playerIndex < 0) {
        playerIndex = PlayerSelectedIndex();
    }
    if (!IsPlayer(playerIndex)) {
        return -1;
    }
    return Configuration()[static_cast<std::size_t>(playerIndex)];
}

int ProfileManager::GetProfileIndex(std::int32_t profileId) const {
    // -1 marks an empty slot, so searching for it would return the first player without a profile.
    if (profileId != -1) {
        const std::array<std::int32_t, 4>& players = Configuration();
        const auto found = std::ranges::find(players, profileId);
        if (found != players.end()) {
            return static_cast<int>(found - players.begin());
        }
    }
    return PlayerSelectedIndex();
}

void ProfileManager::ResetIdForProfile(const ProfileSaveData& record) {
    // Frees every slot that holds this id; the record and the guest lists are left alone.
    std::ranges::replace(Configuration(), record.id, -1);
}

void ProfileManager::CleanupObsoleteProfileId() {
    const std::vector<std::shared_ptr<ProfileSaveData>>& guests = EditableGuestsProfiles();
    for (std::int32_t& id : Configuration()) {
        // 0 and -1 are not guest ids and stay as they are. With only guest 12 in the save, {0, 12,
        // 30, -1} becomes {0, 12, -1, -1}.
        if (id < 1) {
            continue;
        }
        const bool present = std::ranges::any_of(
            guests, [id](const std::shared_ptr<ProfileSaveData>& guest) { return guest && guest->id == id; });
        if (!present) {
            id = -1;
        }
    }
}

void ProfileManager::UpdateTermNameGuest() {
    const std::string text = Term("Profile/NewProfile", Engine::Edition::ZR2024).Localized();
    for (std::size_t position = 0; position < RandomProfiles.size(); ++position) {
        if (RandomProfiles[position] && RandomProfiles[position]->Data) {
            // Numbers follow the position, so a preset without data is skipped but still uses up
            // its number: if the first is empty, the second is still named with 2.
            RandomProfiles[position]->Data->name = FormatProfileNumber(text, static_cast<int>(position) + 1);
        }
    }
}

}  // namespace Quorvel::ZR2024
