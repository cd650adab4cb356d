#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/collections/TypedDictionaries.h"
#include "game/masteries/Mastery.h"

namespace Quorvel::DataAssets::Collections {
class CareerPackagesList;
class MasteriesList;
class MasteriesPackagesList;
}  // namespace Quorvel::DataAssets::Collections

namespace Quorvel {

class RewardManagerCustoRewards;

/// The 2025 line's access to progression content: the masteries, the masteries and career package lists and the badge
/// table. It answers which mastery and level grant a catalogue item and whether the save has unlocked it, and
/// registers those answers for the customisation catalogue. It lives on the 2025 game manager object and starts when
/// that object is created. Main thread only.
class RewardManager : public Engine::Behaviour {
public:
    using MasteryPtr = std::shared_ptr<Mastery>;

    static void Describe(Engine::TypeBuilder<RewardManager>& type);

    /// The running manager; null before one started or after it was destroyed.
    static Engine::Ref<RewardManager> Instance();

    RewardManager();
    ~RewardManager() override;

    /// Indexes the lists, maps packages to masteries and registers with the catalogue.
    void InitQv();
    void PopulateMasteryByPackage();

    /// The highest saved level among the theme and mode masteries; 0 when none is higher.
    int GetHighestMasteryLevel() const;
    MasteryPtr TryGetMasteryForPackage(std::int32_t packageID) const;
    struct CustoMastery {
        MasteryPtr mastery;
        Mastery::ProgressionInfo info;
    };
    /// None when no masteries package holds the item or no mastery grants that package.
    std::optional<CustoMastery> TryGetMasteryForCusto(std::int32_t custoID) const;
    /// An item in no career package is unlocked.
    bool IsCareerCustomizationUnlocked(std::int32_t custoID) const;
    bool IsCareerPackageUnlocked(std::int32_t packageID) const;
    /// False for an item in no career package.
    bool TryUnlockCareerCustomization(std::int32_t custoID);
    /// Adds the id to the save's career unlocks once; the next save sends it.
    void UnlockCareerPackage(std::int32_t packageID);

    Engine::Ref<DataAssets::Collections::MasteriesList> Masteries;
    Engine::Ref<DataAssets::Collections::MasteriesPackagesList> MasteriesPackages;
    Engine::Ref<DataAssets::Collections::CareerPackagesList> CareerPackages;
    /// Nothing in the app reads it.
    Engine::Ref<DataAssets::Collections::SpriteByIntDictionary> Badges;

protected:
    void Awake() override;

private:
    std::map<std::int32_t, std::int32_t> _masteryIDByPackageID;
    std::shared_ptr<RewardManagerCustoRewards> m_CustoRewards;
};

}  // namespace Quorvel
