#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/collections/TypedDictionaries.h"
#include "game/enums/GameEnums.h"
#include "game/masteries/zr2024/ProgressionAssets.h"
#include "game/rewards/zr2024/Package.h"
#include "game/songs/Genre.h"

namespace Quorvel::MultiplayerShared {
struct SeasonSkuConfig;
}  // namespace Quorvel::MultiplayerShared

namespace Quorvel::ZR2024 {

class UnlockablePersonalization;
class MasteriesManagerPersonalizations;

/// The 2024 line's access to progression content: its masteries, the reward packages read from a comma-separated
/// table, and the answers that the personalisation rules ask (which package and which mastery step grant an item).
/// Season masteries are added when the backend facade hands over the season configuration. It lives on the 2024
/// game manager object and starts when that object is created. Main thread only.
class MasteriesManager : public Engine::Behaviour {
public:
    using MasteryPtr = std::shared_ptr<Mastery>;

    static void Describe(Engine::TypeBuilder<MasteriesManager>& type);

    /// The running manager; null before one started or after it was destroyed.
    static Engine::Ref<MasteriesManager> Instance();

    MasteriesManager();
    ~MasteriesManager() override;

    void InitQv();
    void ReadPackages();
    /// Names every package in the current language.
    void UpdateLocalization();

    void GetMasteries(std::vector<MasteryPtr>& list, MasteryCategory category) const;
    /// With the stage check, only the festival masteries of the facade's stage type.
    void GetMasteries(std::vector<MasteryPtr>& list, GameModes mode, bool specificStageChecking) const;
    void GetMasteries(std::vector<MasteryPtr>& list, Genre genre) const;
    /// The first mastery of the list asset with the id, seasonal or not; null when there is none.
    MasteryPtr FindMastery(std::int32_t id) const;
    /// The highest saved level of the masteries with an id from 1 to 19, or a negative one.
    int GetLevelMasteries() const;
    /// Adds a seasonal mastery for each new season and gives the known ones the received steps.
    void AddSeasonsMasteries(const Quorvel::MultiplayerShared::SeasonSkuConfig& seasons);

    const Package* GetPackageFromUnlockablePersonalization(const UnlockablePersonalization& item) const;
    struct MasteryStep {
        int index = -1;
        float value = -1.0f;
    };
    /// The mastery whose step grants the item's package; `step` gets the 0-based step index and its threshold.
    MasteryPtr GetMasteryFromUnlockablePersonalization(const UnlockablePersonalization& item, MasteryStep& step) const;

    Engine::Ref<DataAssets::Collections::MasteryList> Masteries;
    /// Nothing in the app reads it.
    Engine::Ref<Quorvel::DataAssets::Collections::SpriteByIntDictionary> Badges;
    std::vector<Package> Packages;

protected:
    void Awake() override;
    /// Takes the season configuration from the 2024 backend facade, which wakes beside this manager.
    void Start() override;

private:
    /// The translated "Package/Title" and the id; empty, with an error, without the term.
    static void NamePackage(Package& package);
    const Package* FindPackage(std::string_view personalizationID) const;
    /// The masteries of the list asset in order, empty references left out.
    std::vector<MasteryPtr> AllMasteries() const;

    Engine::Ref<Engine::TextAsset> m_PackagesCSV;
    std::shared_ptr<MasteriesManagerPersonalizations> m_Personalizations;
};

}  // namespace Quorvel::ZR2024
