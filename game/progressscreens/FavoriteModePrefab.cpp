/*
 * Finds the mastery a tile stands for and puts the icon for its saved level on an image. The
 * edition decides the path: the 2024 one searches by name in its own manager, the other asks the
 * reward manager by id. When a manager, list or mastery is missing, the image is left alone.
 */
#include "game/progressscreens/FavoriteModePrefab.h"

#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/masteries/zr2024/ProgressionAssets.h"
#include "game/save/SharedRecords.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel {
namespace {

const Engine::Registered<FavoriteModePrefab> c_FavoriteModePrefabType("Quorvel.FavoriteModePrefab");

// Searches in list order and skips references without a value. The name must match exactly,
// including case, and the first match wins.
std::shared_ptr<ZR2024::Mastery> FindByInfo(const std::string& info) {
    const Engine::Ref<ZR2024::MasteriesManager> manager = ZR2024::MasteriesManager::Instance();
    if (!manager || !manager->Masteries) {
        return nullptr;
    }
    for (const auto& reference : manager->Masteries->Items()) {
        std::shared_ptr<ZR2024::Mastery> mastery = reference ? reference->Value() : nullptr;
        if (mastery && mastery->Info == info) {
            return mastery;
        }
    }
    return nullptr;
}

}  // namespace

void FavoriteModePrefab::Describe(Engine::TypeBuilder<FavoriteModePrefab>& type) {
    type.Field("masteryId", &FavoriteModePrefab::masteryId);
    type.Field("LinkedMastery", &FavoriteModePrefab::LinkedMastery);
}

void FavoriteModePrefab::RenderMasteryIcon(Engine::Image* icon, bool firstIconPastTheEnd) const {
    if (icon == nullptr) {
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        const std::shared_ptr<ZR2024::Mastery> mastery = FindByInfo(LinkedMastery);
        if (!mastery) {
            return;
        }
        const int level = mastery->SavedData()->currentLevel;
        // With five icons, levels 0 to 4 take their own icon. Level 5 and also -1 fall to the next
        // branch, which takes the first icon if the caller allows it.
        if (level >= 0 && level < static_cast<int>(mastery->icons.size())) {
            icon->SetSprite(mastery->icons[static_cast<std::size_t>(level)]);
        } else if (firstIconPastTheEnd && !mastery->icons.empty()) {
            icon->SetSprite(mastery->icons.front());
        }
        // Ends the 2024 path even when no icon was set, so the lookup by id below never runs for
        // it.
        return;
    }
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return;
    }
    if (const std::shared_ptr<Mastery> mastery = rewards->Masteries->GetByID(masteryId)) {
        icon->SetSprite(mastery->GetIconForLevel(mastery->SavedData()->level));
    }
}

}  // namespace Quorvel
