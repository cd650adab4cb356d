/*
 * Names the three reward types for content and describes the fields that each adds. The unlock
 * level is missing here because LevelRewardAsset describes it.
 */
#include "game/binding/variables/Rewards.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<EmblemReward> c_EmblemRewardType("Quorvel.DataAssets.Variables.EmblemReward");
const Engine::Registered<BadgeReward> c_BadgeRewardType("Quorvel.DataAssets.Variables.BadgeReward");
const Engine::Registered<CustomMixtapeReward> c_CustomMixtapeRewardType(
    "Quorvel.DataAssets.Variables.CustomMixtapeReward");

}  // namespace

void EmblemReward::Describe(Engine::TypeBuilder<EmblemReward>& type) {
    type.Field("Emblem", &EmblemReward::Emblem);
    type.Field("Color", &EmblemReward::Color);
    // This number is not what Id() returns. An emblem numbered 7 that unlocks at level 20 has
    // EmblemId() 7 and Id() 20, and databases key it by the 20.
    type.Field("Id", &EmblemReward::m_EmblemId);
}

void BadgeReward::Describe(Engine::TypeBuilder<BadgeReward>& type) {
    type.Field("Badge", &BadgeReward::Badge);
    type.Field("TermRewardEarned", &BadgeReward::TermRewardEarned);
    type.Field("TermRewardEarnedSub", &BadgeReward::TermRewardEarnedSub);
    type.Field("TermRewardHowToEarn", &BadgeReward::TermRewardHowToEarn);
}

void CustomMixtapeReward::Describe(Engine::TypeBuilder<CustomMixtapeReward>& type) {
    type.Field("Uid", &CustomMixtapeReward::Uid);
}

}  // namespace Quorvel::DataAssets::Variables
