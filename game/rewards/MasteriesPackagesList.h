#pragma once

#include "game/rewards/BaseRewardPackagesList.h"

namespace Quorvel::DataAssets::Collections {

/// The packages that mastery levels grant; a level step names its package by id.
class MasteriesPackagesList : public BaseRewardPackagesList<MasteriesPackagesList> {};

}  // namespace Quorvel::DataAssets::Collections
