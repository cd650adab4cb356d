#include "avatar/profiles/zr2024/ProfileManager.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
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

}  // namespace

void ProfileManager::Describe(Engine::TypeBuilder<ProfileManager>& /*type*/) {}

ProfileManager* ProfileManager::Instance() {
    return TheInstance().Get();
}

void ProfileManager::InitQv() {
    TheInstance() = this;
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Subscribe(this, &ProfileManager::OnGameLoaded);
}

void ProfileManager::OnDestroy() {
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Unsubscribe(this, &ProfileManager::OnGameLoaded);
}

std::shared_ptr<Profile> ProfileManager::GetProfile(int index) const {
    if (index == -1) {
        index = PlayerSelectedIndex;
    }
    const std::vector<std::shared_ptr<ProfileSaveData>>& guests = CurrentSave().saveAvatars.guestsProfilesData;
    if (index < 0 || static_cast<std::size_t>(index) >= guests.size() || !guests[static_cast<std::size_t>(index)]) {
        return nullptr;
    }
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

void ProfileManager::OnGameLoaded(Quorvel::LoadReturnCode /*ret*/) {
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
    std::erase_if(guests, [](const std::shared_ptr<ProfileSaveData>& guest) {
        return !guest || guest->avatarSavedDatas.empty();
    });
    for (const std::shared_ptr<ProfileSaveData>& guest : guests) {
        guest->used = false;
        m_AllGuestsProfiles.push_back(std::make_shared<Profile>(guest));
    }
    OnProfilesLoaded.Raise();
}

}  // namespace Quorvel::ZR2024
