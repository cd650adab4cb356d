/*
 * Registers the data asset type for ready-made looks and lists the one field that AvatarSkin adds
 * to those of UnlockablePersonalization, the saved look itself.
 */
#include "avatar/personalization/zr2024/AvatarSkin.h"

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarSkinVariable> c_AvatarSkinVariableType("ZR2024.Quorvel.AvatarSkinVariable");

}  // namespace

void AvatarSkin::Describe(Engine::TypeBuilder<AvatarSkin>& type) {
    type.Field("avatarSavedData", &AvatarSkin::avatarSavedData);
}

}  // namespace Quorvel::ZR2024
