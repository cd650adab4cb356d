/*
 * Holds the masteries in authored order and answers queries through two lookups, one from ID to
 * position and one from category to masteries. Init builds both from the items and must run before
 * any query by ID, category, season, theme or mode; until then those find nothing. Access by index
 * works on the items directly. Queries that find no match return null and do not throw.
 */
#include "game/masteries/MasteriesList.h"

#include <stdexcept>

#include "engine/core/reflection/TypeOf.h"
#include "game/masteries/RewardManager.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<MasteriesList> c_MasteriesList("Quorvel.DataAssets.Collections.MasteriesList");

// Turns a signed index into a position. For three items, 0 to 2 pass, while -1 and 3 throw.
std::size_t Checked(int index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw std::out_of_range("Mastery index out of range.");
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

void MasteriesList::Describe(Engine::TypeBuilder<MasteriesList>& type) {
    type.Field("items", &MasteriesList::items);
}

Engine::Ref<MasteriesList> MasteriesList::GetInstance() {
    const Engine::Ref<RewardManager> manager = RewardManager::Instance();
    return manager ? manager->Masteries : nullptr;
}

const MasteriesList::MasteryPtr& MasteriesList::operator[](int index) const {
    return items[Checked(index, items.size())];
}

// Changes the item only. Init has to run afterwards, because until then the ID lookup still maps
// the old ID to this position and the category lists still hold the old mastery.
void MasteriesList::Set(int index, MasteryPtr mastery) {
    items[Checked(index, items.size())] = std::move(mastery);
}

void MasteriesList::Init() {
    // Both lookups are emptied first, so Init can be repeated after the items change without
    // listing a mastery twice.
    _indexer.clear();
    _masteriesByCategory.clear();
    for (std::size_t position = 0; position < items.size(); ++position) {
        const MasteryPtr& mastery = items[position];
        // The first mastery with an ID wins, and later duplicates stay out of both lookups.
        // Skipping nulls here is what lets the category loops below use each entry without a test.
        if (!mastery || _indexer.contains(mastery->ID())) {
            continue;
        }
        _indexer[mastery->ID()] = position;
        _masteriesByCategory[mastery->category].push_back(mastery);
    }
}

MasteriesList::MasteryPtr MasteriesList::GetByID(std::int32_t id) const {
    const auto found = _indexer.find(id);
    // The position is checked again because the items may have become fewer since Init.
    return found != _indexer.end() && found->second < items.size() ? items[found->second] : nullptr;
}

// Points into the list's own lookup, so the result must not be kept across a call to Init, which
// clears it.
const std::vector<MasteriesList::MasteryPtr>* MasteriesList::GetMasteriesOfCategory(Mastery::Category category) const {
    const auto found = _masteriesByCategory.find(category);
    return found != _masteriesByCategory.end() ? &found->second : nullptr;
}

void MasteriesList::PopulateMasteriesOfCategory(std::set<MasteryPtr>& masteries, Mastery::Category category) const {
    if (const auto* listed = GetMasteriesOfCategory(category)) {
        // Adds to what the caller's set already holds, so several categories can be gathered by
        // repeated calls.
        masteries.insert(listed->begin(), listed->end());
    }
}

MasteriesList::MasteryPtr MasteriesList::GetMasteryForCurrentSeason() const {
    if (const auto* seasonal = GetMasteriesOfCategory(Mastery::Category::ZRMA)) {
        for (const MasteryPtr& mastery : *seasonal) {
            if (mastery->IsForCurrentSeason()) {
                return mastery;
            }
        }
    }
    return nullptr;
}

MasteriesList::MasteryPtr MasteriesList::GetMasteryForTheme(Theme theme) const {
    if (const auto* themed = GetMasteriesOfCategory(Mastery::Category::Theme)) {
        for (const MasteryPtr& mastery : *themed) {
            // The meaning of subCategory depends on the category: a theme's number here, a game
            // mode's number in GetMasteryForGameMode.
            if (mastery->subCategory == static_cast<std::int32_t>(theme)) {
                return mastery;
            }
        }
    }
    return nullptr;
}

MasteriesList::MasteryPtr MasteriesList::GetMasteryForGameMode(
    GameModes mode, std::optional<MultiplayerShared::StageType> stageType) const {
    // Only Fest needs a stage type. A caller's value takes precedence, and the online facade is
    // asked only when none was given.
    if (mode == GameModes::Fest && !stageType) {
        if (PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2025)) {
            stageType = facade->StageType();
        }
    }
    const auto* modes = GetMasteriesOfCategory(Mastery::Category::Mode);
    if (!modes) {
        return nullptr;
    }
    for (const MasteryPtr& mastery : *modes) {
        if (mastery->subCategory != static_cast<std::int32_t>(mode)) {
            continue;
        }
        // Other modes take the first mastery with their number and ignore any stage type passed
        // in.
        if (mode != GameModes::Fest) {
            return mastery;
        }
        MultiplayerShared::StageType own{};
        // Several Fest masteries can share the mode number, so the stage type decides between
        // them. If it is still unknown, none matches and the result is null.
        if (stageType && mastery->TryGetStageType(own) && own == *stageType) {
            return mastery;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::DataAssets::Collections
