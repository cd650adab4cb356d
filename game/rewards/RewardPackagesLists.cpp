// Registers the two package lists and finds them through the reward manager.
#include "engine/core/reflection/TypeOf.h"
#include "game/masteries/RewardManager.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/rewards/MasteriesPackagesList.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<CareerPackagesList> c_CareerPackagesList("Quorvel.DataAssets.Collections.CareerPackagesList");
const Engine::Registered<MasteriesPackagesList> c_MasteriesPackagesList(
    "Quorvel.DataAssets.Collections.MasteriesPackagesList");

}  // namespace

// The template only declares GetInstance, as each list sits in a different field of the manager. A
// further list class needs its own specialisation, or calls to it fail to link.
template <>
Engine::Ref<CareerPackagesList> BaseRewardPackagesList<CareerPackagesList>::GetInstance() {
    const Engine::Ref<RewardManager> manager = RewardManager::Instance();
    // The result is also null when the manager runs but its list is not set, so callers must test
    // it.
    return manager ? manager->CareerPackages : nullptr;
}

template <>
Engine::Ref<MasteriesPackagesList> BaseRewardPackagesList<MasteriesPackagesList>::GetInstance() {
    const Engine::Ref<RewardManager> manager = RewardManager::Instance();
    return manager ? manager->MasteriesPackages : nullptr;
}

}  // namespace Quorvel::DataAssets::Collections
