#pragma once

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/core/object/Ref.h"
#include "game/binding/variables/LevelRewardAsset.h"

namespace Quorvel::ZR2024::DataAssets::Variables {

/// A whole look that the 2024 player level unlocks.
class AvatarReward : public LevelRewardAsset<AvatarReward> {
public:
    static void Describe(Engine::TypeBuilder<AvatarReward>& type);

    Engine::Ref<AvatarSkinVariable> UnlockedAvatar;
};

}  // namespace Quorvel::ZR2024::DataAssets::Variables
