#pragma once

#include "game/rewards/BaseRewardPackagesList.h"

namespace Quorvel::DataAssets::Collections {

/// The packages that the career unlocks as a whole; "unlocked_career_packages" of the core save lists their ids.
class CareerPackagesList : public BaseRewardPackagesList<CareerPackagesList> {};

}  // namespace Quorvel::DataAssets::Collections
