/*
 * Registers the avatar reward under its full 2024 name and describes its field UnlockedAvatar, so
 * that reflection can reach both by name.
 */
#include "game/rewards/zr2024/AvatarReward.h"

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024::DataAssets::Variables {
namespace {

const Engine::Registered<AvatarReward> c_AvatarReward("ZR2024.Quorvel.DataAssets.Variables.AvatarReward");

}  // namespace

void AvatarReward::Describe(Engine::TypeBuilder<AvatarReward>& type) {
    type.Field("UnlockedAvatar", &AvatarReward::UnlockedAvatar);
}

}  // namespace Quorvel::ZR2024::DataAssets::Variables
