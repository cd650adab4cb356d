/*
 * Describes the records that the shared sections are made of, and creates some of them directly in
 * the current save. Each `Create` stores one shared pointer in the save's list and returns another
 * to the same record, so changes by the caller show in the save. A playlist leaves the list
 * through `Delete`.
 */
#include "game/save/SharedRecords.h"

#include <algorithm>

#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel {

void SaveConcert::Describe(Engine::TypeBuilder<SaveConcert>& type) {
    type.Field("date", &SaveConcert::date);
    type.Field("name", &SaveConcert::name);
    type.KeepUnknown(&SaveConcert::unknown);
}

void AlgorithmSavedData::Describe(Engine::TypeBuilder<AlgorithmSavedData>& type) {
    type.Field("id", &AlgorithmSavedData::id);
    type.KeepUnknown(&AlgorithmSavedData::unknown);
}

std::shared_ptr<AlgorithmSavedData> AlgorithmSavedData::Create(std::string id, Engine::Edition edition) {
    auto algorithm = std::make_shared<AlgorithmSavedData>();
    algorithm->id = std::move(id);
    // The edition picks both the save and the list: ZR2024 uses `savedAlgorithms`, any other value
    // `savedAlgo`. Ids are not compared, so a second call with one id adds a second record.
    if (edition == Engine::Edition::ZR2024) {
        ZR2024::CurrentSave().saveSharedReadable.savedAlgorithms.push_back(algorithm);
    } else {
        CurrentSave().saveSharedReadable.savedAlgo.push_back(algorithm);
    }
    return algorithm;
}

void MasterySavedData::Describe(Engine::TypeBuilder<MasterySavedData>& type) {
    type.Field("id", &MasterySavedData::id);
    type.Field("level", &MasterySavedData::level);
    type.Field("progress", &MasterySavedData::progress);
    type.KeepUnknown(&MasterySavedData::unknown);
}

void ProfileSaveData::Describe(Engine::TypeBuilder<ProfileSaveData>& type) {
    type.Field("name", &ProfileSaveData::name);
    type.Field("gender", &ProfileSaveData::gender);
    type.Field("favoriteAvatarId", &ProfileSaveData::favoriteAvatarId);
    type.KeepUnknown(&ProfileSaveData::unknown);
}

void PlaylistSavedData::Describe(Engine::TypeBuilder<PlaylistSavedData>& type) {
    type.Field("name", &PlaylistSavedData::name);
    type.Field("num_played", &PlaylistSavedData::numPlayed);
    type.Field("songs", &PlaylistSavedData::songs);
    type.KeepUnknown(&PlaylistSavedData::unknown);
}

// Assigned member by member, as a whole-record copy would also overwrite `unknown`.
void ProfileSaveData::InitFrom(const ProfileSaveData& other) {
    name = other.name;
    gender = other.gender;
    favoriteAvatarId = other.favoriteAvatarId;
}

std::shared_ptr<PlaylistSavedData> PlaylistSavedData::Create(std::string name) {
    auto record = std::make_shared<PlaylistSavedData>(std::move(name));
    CurrentSave().saveSharedWritable.playlists.push_back(record);
    return record;
}

void PlaylistSavedData::Delete() {
    // Matches by address, so another playlist with the same name stays. The list may hold the last
    // reference; a caller that needs the record afterwards must keep its own `shared_ptr`.
    std::erase_if(CurrentSave().saveSharedWritable.playlists,
                  [this](const std::shared_ptr<PlaylistSavedData>& record) { return record.get() == this; });
}

}  // namespace Quorvel
