#include "game/save/zr2024/SharedRecords.h"

#include "engine/core/reflection/TypeOf.h"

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
    type.Field("selectedLookId", &ProfileSaveData::selectedLookId);
    type.KeepUnknown(&ProfileSaveData::unknown);
}

void PlaylistSavedData::Describe(Engine::TypeBuilder<PlaylistSavedData>& type) {
    type.Field("name", &PlaylistSavedData::name);
    type.Field("numPlayed", &PlaylistSavedData::numPlayed);
    type.Field("songs", &PlaylistSavedData::songs);
    type.KeepUnknown(&PlaylistSavedData::unknown);
}

}  // namespace Quorvel::ZR2024
