/*
 * Registers both level-keyed reward databases; in each, one Ref type serves as item and as value,
 * so a lookup yields a reward, not a key-value pair.
 */
#include "game/binding/collections/RewardDatabases.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<BadgeRewardsDatabase> c_BadgeRewardsDatabaseType(
    "Quorvel.DataAssets.Collections.BadgeRewardsDatabase");
const Engine::Registered<EmblemRewardsDatabase> c_EmblemRewardsDatabaseType(
    "Quorvel.DataAssets.Collections.EmblemRewardsDatabase");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
