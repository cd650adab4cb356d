/*
 * Ties masteries, reward packages and the save together for the 2025 line. `Awake` runs `InitQv`,
 * which publishes the instance, initialises the lists, builds the map from package to mastery and
 * hands an adapter to the customisation catalogue. Later queries go from item to package, then
 * through that map to the mastery. Career packages take a separate path: their unlocks are ids
 * kept in the save.
 */
#include "game/masteries/RewardManager.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManagerCustoRewards.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/rewards/MasteriesPackagesList.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {
namespace {

const Engine::Registered<RewardManager> c_RewardManager("Quorvel.RewardManager");

struct RewardManagerStatics {
    Engine::Ref<RewardManager> instance;
};

}  // namespace

void RewardManager::Describe(Engine::TypeBuilder<RewardManager>& type) {
    type.Field("Masteries", &RewardManager::Masteries);
    type.Field("MasteriesPackages", &RewardManager::MasteriesPackages);
    type.Field("CareerPackages", &RewardManager::CareerPackages);
    type.Field("Badges", &RewardManager::Badges);
}

Engine::Ref<RewardManager> RewardManager::Instance() {
    return Engine::ProcessState<RewardManagerStatics>().instance;
}

RewardManager::RewardManager() = default;
RewardManager::~RewardManager() = default;

void RewardManager::Awake() {
    InitQv();
}

void RewardManager::InitQv() {
    Engine::Log::Info("QB_InitRewardManager");
    // Published before the lists are initialised, so `Instance` already answers while their `Init`
    // runs.
    Engine::ProcessState<RewardManagerStatics>().instance = this;
    if (Masteries) {
        Masteries->Init();
    }
    if (MasteriesPackages) {
        MasteriesPackages->Init();
    }
    if (CareerPackages) {
        CareerPackages->Init();
    }
    // Follows the `Init` calls because it looks up each step's package in `MasteriesPackages`.
    PopulateMasteryByPackage();
    m_CustoRewards = std::make_shared<RewardManagerCustoRewards>(*this);
    ICustoRewards::SetInstance(m_CustoRewards);
}

void RewardManager::PopulateMasteryByPackage() {
    // Clearing first lets the method run again without keeping entries from an earlier content
    // state.
    _masteryIDByPackageID.clear();
    if (!Masteries || !MasteriesPackages) {
        return;
    }
    for (const MasteryPtr& mastery : Masteries->items) {
        if (!mastery) {
            continue;
        }
        for (const LevelStep& step : mastery->levelSteps) {
            if (const auto package = MasteriesPackages->GetByID(step.packageID)) {
                // A package granted by two masteries goes to the later one: if masteries 3 and 8
                // both grant package 40, the map holds 40 -> 8. Steps whose package is not in the
                // list are left out.
                _masteryIDByPackageID[package->ID()] = mastery->ID();
            }
        }
    }
}

int RewardManager::GetHighestMasteryLevel() const {
    int highest = 0;
    if (!Masteries) {
        return highest;
    }
    for (const MasteryPtr& mastery : Masteries->items) {
        if (mastery &&
            (mastery->category == Mastery::Category::Theme || mastery->category == Mastery::Category::Mode)) {
            // `SavedData` appends a start-level record for a mastery without one, so this query
            // can add to the save.
            highest = std::max(highest, static_cast<int>(mastery->SavedData()->level));
        }
    }
    return highest;
}

RewardManager::MasteryPtr RewardManager::TryGetMasteryForPackage(std::int32_t packageID) const {
    const auto found = _masteryIDByPackageID.find(packageID);
    if (found == _masteryIDByPackageID.end() || !Masteries) {
        return nullptr;
    }
    return Masteries->GetByID(found->second);
}

std::optional<RewardManager::CustoMastery> RewardManager::TryGetMasteryForCusto(std::int32_t custoID) const {
    if (!MasteriesPackages) {
        return std::nullopt;
    }
    const auto package = MasteriesPackages->TryGetPackageForCusto(custoID);
    if (!package) {
        return std::nullopt;
    }
    MasteryPtr mastery = TryGetMasteryForPackage(package->ID());
    if (!mastery) {
        return std::nullopt;
    }
    // Read before the return statement moves `mastery` away.
    const Mastery::ProgressionInfo info = mastery->GetProgressionInfo(package->ID());
    return CustoMastery{std::move(mastery), info};
}

bool RewardManager::IsCareerCustomizationUnlocked(std::int32_t custoID) const {
    const auto package = CareerPackages ? CareerPackages->TryGetPackageForCusto(custoID) : nullptr;
    // The same answer, unlocked, follows when there is no career list at all.
    return !package || IsCareerPackageUnlocked(package->ID());
}

bool RewardManager::IsCareerPackageUnlocked(std::int32_t packageID) const {
    const std::vector<std::int32_t>& unlocked = CurrentSave().saveCore.unlockedCareerPackages;
    return std::find(unlocked.begin(), unlocked.end(), packageID) != unlocked.end();
}

// True means that the item has a career package, which is unlocked afterwards; it does not tell
// whether it was already unlocked before.
bool RewardManager::TryUnlockCareerCustomization(std::int32_t custoID) {
    const auto package = CareerPackages ? CareerPackages->TryGetPackageForCusto(custoID) : nullptr;
    if (!package) {
        return false;
    }
    UnlockCareerPackage(package->ID());
    return true;
}

void RewardManager::UnlockCareerPackage(std::int32_t packageID) {
    // This test keeps each id from being added twice by repeated calls.
    if (!IsCareerPackageUnlocked(packageID)) {
        CurrentSave().saveCore.unlockedCareerPackages.push_back(packageID);
    }
}

}  // namespace Quorvel
