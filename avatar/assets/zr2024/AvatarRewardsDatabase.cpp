/*
 * Answers at which level an avatar unlocks and whether a given level reaches it. Both questions go
 * through RewardOf, which scans the rewards in list order and compares assets by address.
 */
#include "avatar/assets/zr2024/AvatarRewardsDatabase.h"

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024::DataAssets::Collections {
namespace {

const Engine::Registered<AvatarRewardsDatabase> c_AvatarRewardsDatabaseType(
    "ZR2024.Quorvel.DataAssets.Collections.AvatarRewardsDatabase");

}  // namespace

void AvatarRewardsDatabase::Describe(Engine::TypeBuilder<AvatarRewardsDatabase>& /*type*/) {}

int AvatarRewardsDatabase::GetUnlockLevel(const AvatarAsset* avatar) const {
    const Variables::AvatarReward* reward = RewardOf(avatar);
    return reward != nullptr ? reward->UnlockLevel() : -1;
}

bool AvatarRewardsDatabase::IsAvatarUnlocked(const AvatarAsset* avatar, int level) const {
    const Variables::AvatarReward* reward = RewardOf(avatar);
    // The null test can't be replaced by GetUnlockLevel: its -1 for an avatar without a reward
    // would make level 0 pass.
    return reward != nullptr && level >= reward->UnlockLevel();
}

const Variables::AvatarReward* AvatarRewardsDatabase::RewardOf(const AvatarAsset* avatar) const {
    if (avatar == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Variables::AvatarReward>& reward : Items()) {
        // Empty entries are skipped, and the first match decides even if a later reward has a
        // lower level.
        if (reward && reward->UnlockedAvatar.Get() == avatar) {
            return reward.Get();
        }
    }
    return nullptr;
}

}  // namespace Quorvel::ZR2024::DataAssets::Collections
