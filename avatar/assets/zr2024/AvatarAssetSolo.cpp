/*
 * Registers the solo avatar type under its full name and describes its two own fields.
 */
#include "avatar/assets/zr2024/AvatarAssetSolo.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarAssetSolo> c_AvatarAssetSoloType("ZR2024.Quorvel.DataAssets.AvatarAssetSolo");

}  // namespace

void AvatarAssetSolo::Describe(Engine::TypeBuilder<AvatarAssetSolo>& type) {
    type.Field("bodies", &AvatarAssetSolo::bodies);
    // The names passed here match the members' spelling, including the differing capitals.
    type.Field("EnemiesToBeatSolo", &AvatarAssetSolo::EnemiesToBeatSolo);
}

}  // namespace Quorvel::ZR2024
