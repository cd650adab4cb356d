#pragma once

#include "game/binding/collections/NumberDatabases.h"
#include "game/binding/variables/Rewards.h"

namespace Quorvel::DataAssets::Collections {

/// Badges by the level that unlocks them.
using BadgeRewardsDatabase = IntDatabase<Engine::Ref<Variables::BadgeReward>, Engine::Ref<Variables::BadgeReward>>;
/// Emblems by the level that unlocks them; the level display shows the one of the closest lower level.
using EmblemRewardsDatabase = IntDatabase<Engine::Ref<Variables::EmblemReward>, Engine::Ref<Variables::EmblemReward>>;

}  // namespace Quorvel::DataAssets::Collections
