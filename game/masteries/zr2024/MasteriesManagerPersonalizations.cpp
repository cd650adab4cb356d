/*
 * Passes the personalisation rules' questions on to the masteries manager and cuts its answers
 * down to ids, a flag and display values. Queries about an item go through the manager's package
 * and step lookups, while HasUnlockedPersonalization takes ids, which the two id queries can
 * supply. Each query tests m_Manager first and gives an empty optional or false without it.
 * Results are worked out afresh on every call.
 */
#include "game/masteries/zr2024/MasteriesManagerPersonalizations.h"

#include "game/masteries/zr2024/MasteriesManager.h"

#include <algorithm>

#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel::ZR2024 {

MasteriesManagerPersonalizations::MasteriesManagerPersonalizations(MasteriesManager& manager) : m_Manager(&manager) {}

std::optional<IPersonalizationMasteries::Mastery>
MasteriesManagerPersonalizations::GetMasteryFromUnlockablePersonalization(const UnlockablePersonalization& item) const {
    if (!m_Manager) {
        return std::nullopt;
    }
    MasteriesManager::MasteryStep step;
    const auto mastery = m_Manager->GetMasteryFromUnlockablePersonalization(item, step);
    if (!mastery) {
        return std::nullopt;
    }
    return Mastery{mastery->Id, mastery->Category == MasteryCategory::ZRMA};
}

std::optional<std::int32_t> MasteriesManagerPersonalizations::GetPackageFromUnlockablePersonalization(
    const UnlockablePersonalization& item) const {
    const Package* package = m_Manager ? m_Manager->GetPackageFromUnlockablePersonalization(item) : nullptr;
    // Copies the id out, so the caller holds no pointer into the manager's packages.
    return package ? std::optional(package->id) : std::nullopt;
}

bool MasteriesManagerPersonalizations::HasUnlockedPersonalization(std::int32_t masteryId,
                                                                  std::int32_t packageId) const {
    if (!m_Manager) {
        return false;
    }
    // A seasonal reward once unlocked stays so after its season: the mastery is found whatever the season.
    const auto mastery = m_Manager->FindMastery(masteryId);
    return mastery && mastery->HasUnlockedPersonalization(packageId);
}

std::optional<IPersonalizationMasteries::Requirement> MasteriesManagerPersonalizations::GetRequirement(
    const UnlockablePersonalization& item) const {
    if (!m_Manager) {
        return std::nullopt;
    }
    MasteriesManager::MasteryStep step;
    const auto mastery = m_Manager->GetMasteryFromUnlockablePersonalization(item, step);
    if (!mastery) {
        return std::nullopt;
    }
    Requirement requirement;
    requirement.masteryName = mastery->Name();
    // Step k is reached at level k + 2.
    requirement.level = step.index + 2;
    requirement.progress = mastery->GetProgressProgressBar();
    requirement.color = mastery->color;
    if (!mastery->icons.empty()) {
        // Level 1 shows the first icon, and levels beyond the last icon keep showing the last:
        // with 3 icons, level 2 takes index 1 and level 5 takes min(4, 2) = 2. The lower bound of
        // 1 keeps a saved level of 0 from giving index -1.
        const int level = std::max(mastery->SavedData()->currentLevel, 1);
        const auto last = static_cast<int>(mastery->icons.size()) - 1;
        requirement.icon = mastery->icons[static_cast<std::size_t>(std::min(level - 1, last))];
    }
    return requirement;
}

}  // namespace Quorvel::ZR2024
