#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/masteries/Mastery.h"

namespace Quorvel::DataAssets::Collections {

/// The 2025 masteries in content order, indexed by id and by category once the reward manager has run `Init`.
/// Masteries are held by shared pointer, so a screen that holds one keeps it. Main thread only.
class MasteriesList : public Engine::DataAsset {
public:
    using MasteryPtr = std::shared_ptr<Mastery>;

    static void Describe(Engine::TypeBuilder<MasteriesList>& type);

    /// The reward manager's list; null without a running reward manager.
    static Engine::Ref<MasteriesList> GetInstance();

    int Count() const { return static_cast<int>(items.size()); }
    /// Throws std::out_of_range outside 0 to Count() - 1.
    const MasteryPtr& operator[](int index) const;
    void Set(int index, MasteryPtr mastery);

    /// The first of two masteries with one id wins; the second is neither indexed nor listed.
    void Init();

    MasteryPtr GetByID(std::int32_t id) const;
    /// Null when the category has none.
    const std::vector<MasteryPtr>* GetMasteriesOfCategory(Mastery::Category category) const;
    void PopulateMasteriesOfCategory(std::set<MasteryPtr>& masteries, Mastery::Category category) const;
    MasteryPtr GetMasteryForCurrentSeason() const;
    MasteryPtr GetMasteryForTheme(Theme theme) const;
    /// For the festival mode without a stage type, the backend facade's stage type, if there is a facade.
    MasteryPtr GetMasteryForGameMode(GameModes mode,
                                     std::optional<MultiplayerShared::StageType> stageType = std::nullopt) const;

    std::vector<MasteryPtr> items;

private:
    std::map<std::int32_t, std::size_t> _indexer;
    std::map<Mastery::Category, std::vector<MasteryPtr>> _masteriesByCategory;
};

}  // namespace Quorvel::DataAssets::Collections
