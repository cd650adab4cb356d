/*
 * Registers an asset type under a fixed name and exposes its one field, the shared profile record,
 * to content.
 */
#include "avatar/profiles/zr2024/ProfileSerialized.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProfileSerialized> c_ProfileSerializedType("ZR2024.ProfileSerialized");

}  // namespace

void ProfileSerialized::Describe(Engine::TypeBuilder<ProfileSerialized>& type) {
    type.Field("profileSaveData", &ProfileSerialized::profileSaveData);
}

}  // namespace Quorvel::ZR2024
