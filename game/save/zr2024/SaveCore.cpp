/*
 * Binds stored key names to the members of three 2024 records, so that the type builder can work
 * on them by name. Each key is spelled out apart from its member: renaming a member leaves the
 * save format alone, while changing a string here changes it.
 */
#include "game/save/zr2024/SaveCore.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {

void SaveGlobalsHeader::Describe(Engine::TypeBuilder<SaveGlobalsHeader>& type) {
    type.Field("SaveVersion", &SaveGlobalsHeader::saveVersion);
    type.Field("SaveNumber", &SaveGlobalsHeader::saveNumber);
    type.Field("Time", &SaveGlobalsHeader::time);
    type.KeepUnknown(&SaveGlobalsHeader::unknown);
}

void SaveCore::Describe(Engine::TypeBuilder<SaveCore>& type) {
    type.Field("Header", &SaveCore::header);
    type.Field("CurrentProfilesConfiguration", &SaveCore::currentProfilesConfiguration);
    type.KeepUnknown(&SaveCore::unknown);
}

void PlayerStatsSavedData::Describe(Engine::TypeBuilder<PlayerStatsSavedData>& type) {
    type.Field("comboMaxReach", &PlayerStatsSavedData::comboMaxReach);
    type.KeepUnknown(&PlayerStatsSavedData::unknown);
}

}  // namespace Quorvel::ZR2024
