/*
 * Gives indexed access to a package's rewards and passes catalogue work on to the single Reward.
 * An absent array counts as zero rewards, and the range check builds on that count. Direct access
 * and Set throw on a bad index, while the catalogue operations skip it.
 */
#include "game/rewards/RewardPackage.h"

#include <stdexcept>

#include "avatar/catalogue/CustomizationLoadResult.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void RewardPackage::Describe(Engine::TypeBuilder<RewardPackage>& type) {
    type.Field("ID", &RewardPackage::m_ID);
    type.Field("rewards", &RewardPackage::rewards);
}

int RewardPackage::Count() const {
    return rewards ? static_cast<int>(rewards->size()) : 0;
}

const Reward& RewardPackage::operator[](int index) const {
    if (!InRange(index)) {
        throw std::out_of_range("Reward index out of range.");
    }
    // The array surely exists here: without one Count is 0, so no index passes InRange.
    return (*rewards)[static_cast<std::size_t>(index)];
}

void RewardPackage::Set(int index, Reward reward) {
    if (!InRange(index)) {
        throw std::out_of_range("Reward index out of range.");
    }
    (*rewards)[static_cast<std::size_t>(index)] = reward;
}

bool RewardPackage::ContainsReward(std::int32_t custoID) const {
    if (!rewards) {
        return false;
    }
    for (const Reward& reward : *rewards) {
        if (reward.CustoID == custoID) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<CustomizationAsset> RewardPackage::GetRewardCusto(int index) const {
    return InRange(index) ? (*this)[index].GetCusto() : nullptr;
}

void RewardPackage::LoadRewardCusto(int index, Reward::LoadEvent callback) const {
    if (InRange(index)) {
        (*this)[index].LoadCusto(std::move(callback));
    }
}

Engine::Routine RewardPackage::LoadRewardCusto(int index,
                                               std::shared_ptr<CustomizationLoadResultReference> result) const {
    // A bad index ends the routine without touching the result, so the caller sees whatever it
    // held before.
    if (!InRange(index)) {
        co_return;
    }
    // A copy, since the package may be replaced while the load runs.
    const Reward reward = (*this)[index];
    co_await reward.LoadCusto(std::move(result));
}

void RewardPackage::ReleaseRewardCusto(int index) const {
    if (InRange(index)) {
        (*this)[index].ReleaseCusto();
    }
}

void RewardPackage::ReleaseAllRewardCustos(int startIndex) const {
    // In a package of five, a start of 2 releases 2, 3 and 4. A negative start is harmless, as
    // ReleaseRewardCusto ignores those indexes.
    for (int index = startIndex; index < Count(); ++index) {
        ReleaseRewardCusto(index);
    }
}

}  // namespace Quorvel
