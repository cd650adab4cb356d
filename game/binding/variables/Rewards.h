#pragma once

#include <cstdint>

#include "game/binding/variables/Families.h"
#include "game/binding/variables/LevelRewardAsset.h"
#include "game/terms/Term.h"

namespace Quorvel::DataAssets::Variables {

/// The emblem and colour that the level display shows from its level on.
class EmblemReward : public LevelRewardAsset<EmblemReward> {
public:
    static void Describe(Engine::TypeBuilder<EmblemReward>& type);

    /// The emblem's own number, stored as "Id"; the lookups go by the unlock level.
    std::int32_t EmblemId() const { return m_EmblemId; }

    SpriteReference Emblem;
    ColorReference Color;

private:
    std::int32_t m_EmblemId = 0;
};

/// A badge with the texts that tell it was earned and how to earn it.
class BadgeReward : public LevelRewardAsset<BadgeReward> {
public:
    static void Describe(Engine::TypeBuilder<BadgeReward>& type);

    SpriteReference Badge;
    Term TermRewardEarned;
    Term TermRewardEarnedSub;
    Term TermRewardHowToEarn;
};

class CustomMixtapeReward : public LevelRewardAsset<CustomMixtapeReward> {
public:
    static void Describe(Engine::TypeBuilder<CustomMixtapeReward>& type);

    std::uint32_t Uid = 0;
};

}  // namespace Quorvel::DataAssets::Variables
