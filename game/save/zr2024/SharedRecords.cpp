/*
 * Describes the smaller 2024 records and runs the look selection of a profile. Selecting a look
 * for editing or creation remembers the one before it, and restoring or removing relies on what
 * that selection stored. Playlists add themselves to the current save's list and take themselves
 * out again.
 */
#include "game/save/zr2024/SharedRecords.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel::ZR2024 {

void SaveConcert::Describe(Engine::TypeBuilder<SaveConcert>& type) {
    type.Field("dateTime", &SaveConcert::dateTime);
    type.Field("name", &SaveConcert::name);
    type.KeepUnknown(&SaveConcert::unknown);
}

void MasterySavedData::Describe(Engine::TypeBuilder<MasterySavedData>& type) {
    type.Field("id", &MasterySavedData::id);
    type.Field("currentLevel", &MasterySavedData::currentLevel);
    type.Field("currentProgress", &MasterySavedData::currentProgress);
    type.KeepUnknown(&MasterySavedData::unknown);
}

void ProfileSaveData::Describe(Engine::TypeBuilder<ProfileSaveData>& type) {
    type.Field("id", &ProfileSaveData::id);
    type.Field("name", &ProfileSaveData::name);
    type.Field("avatarSavedDatas", &ProfileSaveData::avatarSavedDatas);
    type.Field("used", &ProfileSaveData::used);
    // The only look id that is stored; the previous and new ids and the two edit flags are not
    // described.
    type.Field("selectedLookId", &ProfileSaveData::selectedLookId);
    type.KeepUnknown(&ProfileSaveData::unknown);
}

void PlaylistSavedData::Describe(Engine::TypeBuilder<PlaylistSavedData>& type) {
    type.Field("name", &PlaylistSavedData::name);
    type.Field("numPlayed", &PlaylistSavedData::numPlayed);
    type.Field("songs", &PlaylistSavedData::songs);
    type.KeepUnknown(&PlaylistSavedData::unknown);
}

void ProfileSaveData::Clone(const ProfileSaveData& other) {
    // The list is emptied before the other's is read, so `other` must be a different profile.
    avatarSavedDatas.clear();
    for (const std::shared_ptr<AvatarSavedData>& look : other.avatarSavedDatas) {
        auto copy = std::make_shared<AvatarSavedData>();
        // Each look becomes a separate object, so editing the clone leaves the other profile
        // alone. The ids are copied too, because `selectedLookId` below has to match a look in the
        // new list.
        copy->Clone(*look, /*cloneId*/ true);
        avatarSavedDatas.push_back(std::move(copy));
    }
    id = other.id;
    name = other.name;
    used = other.used;
    selectedLookId = other.selectedLookId;
    previousLookId = other.previousLookId;
    newAvatarId = other.newAvatarId;
    CanQuitWithoutSave = other.CanQuitWithoutSave;
}

void ProfileSaveData::InitDefault(const AvatarSavedData& skinLook, std::int32_t titlePosition) {
    for (const std::shared_ptr<AvatarSavedData>& look : avatarSavedDatas) {
        // Works on the looks already there and adds none, so an empty list stays empty.
        look->InitDefault(skinLook, titlePosition);
    }
}

std::shared_ptr<AvatarSavedData> ProfileSaveData::SelectedAvatarSaved() {
    for (const std::shared_ptr<AvatarSavedData>& look : avatarSavedDatas) {
        if (look->id == selectedLookId) {
            return look;
        }
    }
    // Without looks there is nothing to fall back on: the result is null and the selection stays
    // unchanged.
    if (avatarSavedDatas.empty()) {
        return nullptr;
    }
    // Repairs the selection, so the next call finds a match. With looks 0 and 3 and a selected id
    // of 7, the id becomes 0 and look 0 is returned.
    selectedLookId = avatarSavedDatas.front()->id;
    Engine::Log::Error("You're trying to access a lookId that doesn't exist, this should not happen !");
    return avatarSavedDatas.front();
}

void ProfileSaveData::SelectEditAvatar(std::int32_t lookId, bool restorePrevious) {
    // Has to be saved before `selectedLookId` is overwritten, or a restore would lead back to the
    // look being edited.
    previousLookId = selectedLookId;
    // Marks the look as an existing one, which makes `RemoveNewAvatar` return without erasing it.
    newAvatarId = -1;
    restorePreviousAvatar = restorePrevious;
    selectedLookId = lookId;
    CanQuitWithoutSave = true;
}

void ProfileSaveData::SelectNewAvatar(std::int32_t lookId, bool restorePrevious, bool canQuit) {
    restorePreviousAvatar = restorePrevious;
    previousLookId = selectedLookId;
    // With look 0 selected and a new look 2, the previous id is 0 while the new and selected ids
    // are both 2.
    newAvatarId = lookId;
    selectedLookId = lookId;
    CanQuitWithoutSave = canQuit;
}

void ProfileSaveData::RestorePreviousAvatar() {
    if (restorePreviousAvatar) {
        selectedLookId = previousLookId;
    } else {
        // Without a restore the current look becomes the one to go back to, and the selection
        // stays.
        previousLookId = selectedLookId;
    }
    CanQuitWithoutSave = true;
}

void ProfileSaveData::RemoveNewAvatar() {
    if (newAvatarId < 0) {
        return;
    }
    // The selection still names the removed look at this point; the flag makes a following
    // `RestorePreviousAvatar` return to the previous one.
    restorePreviousAvatar = true;
    // A position outside the list removes nothing rather than another look.
    if (static_cast<std::size_t>(newAvatarId) < avatarSavedDatas.size()) {
        // The id serves as a list position: 2 in a list of three erases the last look, and in a
        // list of two nothing.
        avatarSavedDatas.erase(avatarSavedDatas.begin() + newAvatarId);
    }
    newAvatarId = -1;
}

std::shared_ptr<PlaylistSavedData> PlaylistSavedData::Create(std::string name) {
    auto record = std::make_shared<PlaylistSavedData>(std::move(name));
    CurrentSave().saveSharedWritable.savedPlaylists.push_back(record);
    return record;
}

void PlaylistSavedData::Delete() {
    // Compares addresses, so another playlist with the same name stays. If the list held the last
    // reference, this object is destroyed here, and no member may be used afterwards.
    std::erase_if(CurrentSave().saveSharedWritable.savedPlaylists,
                  [this](const std::shared_ptr<PlaylistSavedData>& record) { return record.get() == this; });
}

}  // namespace Quorvel::ZR2024
