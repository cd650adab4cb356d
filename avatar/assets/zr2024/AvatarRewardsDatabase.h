#pragma once

#include "game/binding/collections/NumberDatabases.h"
#include "game/rewards/zr2024/AvatarReward.h"

namespace Quorvel::ZR2024 {
class AvatarAsset;
}

namespace Quorvel::ZR2024::DataAssets::Collections {

/// The fixed avatars that player levels unlock, keyed by level. Main thread only.
class AvatarRewardsDatabase
    : public IntDatabase<Engine::Ref<Variables::AvatarReward>, Engine::Ref<Variables::AvatarReward>> {
public:
    static void Describe(Engine::TypeBuilder<AvatarRewardsDatabase>& type);

    /// The level of the first reward that unlocks the asset; -1 when no reward does.
    int GetUnlockLevel(const AvatarAsset* avatar) const;
    /// True when a reward unlocks the asset at `level` or below.
    bool IsAvatarUnlocked(const AvatarAsset* avatar, int level) const;

private:
    const Variables::AvatarReward* RewardOf(const AvatarAsset* avatar) const;
};

}  // namespace Quorvel::ZR2024::DataAssets::Collections
