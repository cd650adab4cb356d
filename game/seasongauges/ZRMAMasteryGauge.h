#pragma once

#include <memory>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"
#include "game/pools/PrefabPool.h"
#include "game/seasongauges/ZRMARewardTile.h"

namespace Quorvel {

struct Mastery;

namespace ZR2024 {
struct Mastery;
}

/// The season mastery gauge: a reward tile per level step of the running season's mastery, with the player's saved
/// progress along them and an experience bar over the whole track, and the time left in the season (or until the next
/// one) in months, days, hours and minutes. It shows itself only while a season runs. Its host calls `Init` and then
/// `UpdateSeasonLabel` every frame; each `Init` releases every tile and takes them again. Main thread only.
class ZRMAMasteryGauge : public Engine::Behaviour {
public:
    static constexpr const char* c_Unknown = "??:??";

    static void Describe(Engine::TypeBuilder<ZRMAMasteryGauge>& type);

    /// `now` is not used; the gauge reads the edition's corrected clock.
    void Init(const Engine::DateTime& now);
    void InitMasteries();
    void InitRewardsBar(Engine::Transform* parent);
    void Clear();
    void UpdateSeasonLabel();

    Engine::Ref<Engine::Transform> zrmaRewardParent;
    Engine::Ref<ZRMARewardTile> zrmaRewardTilePrefab;
    Engine::Ref<Engine::Image> zrmaExpFillBar;
    Link::LinkableString seasonNumber;
    Link::LinkableString durationPanelMonthNumber;
    Link::LinkableString durationPanelDaysNumber;
    Link::LinkableString durationPanelHoursAndMinutesNumber;
    Link::LinkableString durationLabel;
    bool updateMasteryInfos = true;
    /// 2024: the season masteries.
    std::vector<std::shared_ptr<ZR2024::Mastery>> zrmaMasteries;
    std::unique_ptr<PrefabPool<ZRMARewardTile>> zrmaRewardPool;
    /// 2025.
    std::shared_ptr<Mastery> currentMastery;
    /// 2024.
    std::shared_ptr<ZR2024::Mastery> currentMastery2024;

private:
    /// The steps of the running season's mastery and the saved progress; false when nothing is to be shown.
    bool SeasonTrack(std::vector<float>& needs, float& progress) const;
};

}  // namespace Quorvel
