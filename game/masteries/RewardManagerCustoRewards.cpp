/*
 * Translates the catalogue's questions into calls on the reward manager and its lists, passing ids
 * instead of mastery objects. The only state is a reference to the manager, tested before each
 * use. Without a manager the availability answers differ: personalizations count as locked, while
 * career items count as unlocked and masteries as in season.
 */
#include "game/masteries/RewardManagerCustoRewards.h"

#include "engine/graphics/textures/Sprite.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/rewards/MasteriesPackagesList.h"

namespace Quorvel {
namespace {

// Null covers three cases alike: no manager, no mastery list and an unknown id.
std::shared_ptr<Mastery> Find(const Engine::Ref<RewardManager>& manager, std::int32_t masteryId) {
    return manager && manager->Masteries ? manager->Masteries->GetByID(masteryId) : nullptr;
}

}  // namespace

RewardManagerCustoRewards::RewardManagerCustoRewards(RewardManager& manager) : m_Manager(&manager) {}

bool RewardManagerCustoRewards::HasMasteriesPackages() const {
    return m_Manager && m_Manager->MasteriesPackages;
}

std::optional<ICustoRewards::MasteryGrant> RewardManagerCustoRewards::TryGetMasteryForCusto(std::int32_t id) const {
    if (!m_Manager || !m_Manager->MasteriesPackages) {
        return std::nullopt;
    }
    const auto found = m_Manager->TryGetMasteryForCusto(id);
    // Looked up a second time because the manager's answer carries the mastery and its level but
    // not the package id that the grant needs.
    const auto package = m_Manager->MasteriesPackages->TryGetPackageForCusto(id);
    if (!found || !package) {
        return std::nullopt;
    }
    return MasteryGrant{found->mastery->ID(), package->ID(), found->mastery->category};
}

bool RewardManagerCustoRewards::HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const {
    const auto mastery = Find(m_Manager, masteryId);
    return mastery && mastery->HasUnlockedPersonalization(packageId);
}

bool RewardManagerCustoRewards::IsForCurrentSeason(std::int32_t masteryId) const {
    // A mastery that the list does not hold is not a seasonal one.
    const auto mastery = Find(m_Manager, masteryId);
    return !mastery || mastery->IsForCurrentSeason();
}

bool RewardManagerCustoRewards::IsInCareerPackage(std::int32_t id) const {
    return m_Manager && m_Manager->CareerPackages && m_Manager->CareerPackages->ContainsCusto(id);
}

// The negated test makes a gone manager mean unlocked, in line with the manager's own answer for
// an item in no career package.
bool RewardManagerCustoRewards::IsCareerCustomizationUnlocked(std::int32_t id) const {
    return !m_Manager || m_Manager->IsCareerCustomizationUnlocked(id);
}

Engine::Ref<Engine::Sprite> RewardManagerCustoRewards::MasteryIconForCusto(std::int32_t masteryId,
                                                                           std::int32_t id) const {
    const auto mastery = Find(m_Manager, masteryId);
    return mastery ? mastery->GetIconForCusto(id) : nullptr;
}

}  // namespace Quorvel
