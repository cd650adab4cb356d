#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/variables/LevelRewardAsset.h"

namespace Quorvel::ZR2024 {
class AvatarAsset;
}

namespace Quorvel::ZR2024::DataAssets::Variables {

/// A fixed avatar that a 2024 player level unlocks.
class AvatarReward : public LevelRewardAsset<AvatarReward> {
public:
    static void Describe(Engine::TypeBuilder<AvatarReward>& type);

    Engine::Ref<AvatarAsset> UnlockedAvatar;
};

}  // namespace Quorvel::ZR2024::DataAssets::Variables
