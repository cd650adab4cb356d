/*
 * Draws the running season's mastery as a row of pooled tiles and writes the season's countdown.
 * Init creates the pool, picks the mastery, builds the row and last decides whether the object is
 * active. InitRewardsBar gets its numbers from SeasonTrack, which hides the difference between the
 * two editions' mastery data behind one list of needs and one progress value. UpdateSeasonLabel
 * touches neither tiles nor masteries, so new progress shows after the next Init, not after a
 * label refresh.
 */
#include "game/seasongauges/ZRMAMasteryGauge.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/SharedRecords.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMAMasteryGauge> c_ZRMAMasteryGaugeType("Quorvel.ZRMAMasteryGauge");

// Null without a session, and callers must also expect null from a session that holds no season
// configuration.
std::shared_ptr<MultiplayerShared::SeasonSkuConfig> SeasonsOf(Engine::Edition edition) {
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    return session ? session->Seasons() : nullptr;
}

}  // namespace

void ZRMAMasteryGauge::Describe(Engine::TypeBuilder<ZRMAMasteryGauge>& type) {
    type.Field("zrmaRewardParent", &ZRMAMasteryGauge::zrmaRewardParent);
    type.Field("zrmaRewardTilePrefab", &ZRMAMasteryGauge::zrmaRewardTilePrefab);
    type.Field("zrmaExpFillBar", &ZRMAMasteryGauge::zrmaExpFillBar);
    type.Field("seasonNumber", &ZRMAMasteryGauge::seasonNumber);
    type.Field("durationPanelMonthNumber", &ZRMAMasteryGauge::durationPanelMonthNumber);
    type.Field("durationPanelDaysNumber", &ZRMAMasteryGauge::durationPanelDaysNumber);
    type.Field("durationPanelHoursAndMinutesNumber", &ZRMAMasteryGauge::durationPanelHoursAndMinutesNumber);
    type.Field("durationLabel", &ZRMAMasteryGauge::durationLabel);
    type.Field("updateMasteryInfos", &ZRMAMasteryGauge::updateMasteryInfos);
}

void ZRMAMasteryGauge::Init(const Engine::DateTime& /*now*/) {
    // The pool is made once, on the first Init; later calls reuse its tiles, so a prefab or parent
    // assigned afterwards does not reach the existing pool.
    if (!zrmaRewardPool) {
        zrmaRewardPool = std::make_unique<PrefabPool<ZRMARewardTile>>(zrmaRewardTilePrefab, zrmaRewardParent);
        zrmaRewardPool->SetChangeParentOnRelease(false);
    }
    // The mastery has to be picked before the bar is built, because SeasonTrack reads the stored
    // pointer. With the flag off, both the mastery and the tiles stay as they were.
    if (updateMasteryInfos) {
        InitMasteries();
        InitRewardsBar(zrmaRewardParent.Get());
    }
    const auto seasons = SeasonsOf(GetEdition());
    GetGameObject()->SetActive(seasons && seasons->CurrentSeason());
}

// The 2025 line asks the reward manager for the current mastery, while 2024 searches the season
// category for the id named by the season. Each edition fills its own pointer and leaves the other
// alone.
void ZRMAMasteryGauge::InitMasteries() {
    if (GetEdition() != Engine::Edition::ZR2024) {
        const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
        currentMastery = rewards && rewards->Masteries ? rewards->Masteries->GetMasteryForCurrentSeason() : nullptr;
        return;
    }
    const auto seasons = SeasonsOf(GetEdition());
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    const Engine::Ref<ZR2024::MasteriesManager> manager = ZR2024::MasteriesManager::Instance();
    // Leaves the earlier list and mastery in place when either source is absent.
    if (!season || !manager) {
        return;
    }
    zrmaMasteries.clear();
    manager->GetMasteries(zrmaMasteries, ZR2024::MasteryCategory::ZRMA);
    // Reset before the search, so that a season whose id matches no mastery ends with null and
    // SeasonTrack reports nothing to show.
    currentMastery2024 = nullptr;
    for (const std::shared_ptr<ZR2024::Mastery>& mastery : zrmaMasteries) {
        if (mastery && mastery->Id == season->SeasonMasteryId()) {
            currentMastery2024 = mastery;
            break;
        }
    }
}

// May be called before the first Init, when there is no pool yet.
void ZRMAMasteryGauge::Clear() {
    if (zrmaRewardPool) {
        zrmaRewardPool->ReleaseAll();
    }
}

// Appends to `needs` without clearing it, so the caller passes an empty vector. On false,
// `progress` is left untouched.
bool ZRMAMasteryGauge::SeasonTrack(std::vector<float>& needs, float& progress) const {
    const auto seasons = SeasonsOf(GetEdition());
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    if (!season) {
        return false;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        if (!currentMastery2024) {
            return false;
        }
        for (const LevelStep& step : currentMastery2024->lvlSteps) {
            needs.push_back(static_cast<float>(step.valueNeeded));
        }
        progress = currentMastery2024->SavedData()->currentProgress;
        return true;
    }
    // Here the steps come from the mastery looked up by the season's id, while the progress comes
    // from the one stored by InitMasteries and counts as 0 without it.
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const std::shared_ptr<Mastery> mastery =
        rewards && rewards->Masteries ? rewards->Masteries->GetByID(season->SeasonMasteryId()) : nullptr;
    if (!mastery) {
        return false;
    }
    for (const LevelStep& step : mastery->levelSteps) {
        needs.push_back(static_cast<float>(step.valueNeeded));
    }
    progress = currentMastery ? currentMastery->SavedData()->progress : 0.0f;
    return true;
}

void ZRMAMasteryGauge::InitRewardsBar(Engine::Transform* parent) {
    const auto seasons = SeasonsOf(GetEdition());
    if (!seasons || !seasons->CurrentSeason()) {
        return;
    }
    // Old tiles go back before the track is read, so a season without a usable mastery shows an
    // empty row and not the previous one.
    Clear();
    std::vector<float> needs;
    float progress = 0.0f;
    if (!SeasonTrack(needs, progress) || !zrmaRewardPool || !zrmaRewardTilePrefab) {
        return;
    }
    const bool edition2025 = GetEdition() != Engine::Edition::ZR2024;
    // Unlocking is judged on whole progress, while the tiles and the bar get the fraction: 249.7
    // is tested as 249.
    const float reached = std::trunc(progress);
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const bool unlocked = reached >= needs[i];
        const bool last = i + 1 == needs.size();
        // Relies on needs in rising order. With needs 100, 200, 300 and progress 250, the first
        // step is passed over because 250 also reaches 200, and the second is marked because 250
        // is below 300. Testing `last` first keeps the index inside the list.
        const bool lastUnlocked = edition2025 && unlocked && (last || reached < needs[i + 1]);
        const Engine::Ref<ZRMARewardTile> tile = zrmaRewardPool->Get();
        // Each tile measures from the need of the step before, and the first from 0; with 250 the
        // third tile runs from 200 to 300.
        tile->Init(unlocked, lastUnlocked, needs[i], i == 0 ? 0.0f : needs[i - 1], progress, parent, std::nullopt,
                   nullptr);
        // A reused tile may hold an old place among its siblings; moving each to the end in turn
        // makes the row follow the steps.
        tile->GetTransform()->SetAsLastSibling();
    }
    // Measures against the last need, so 250 of 300 fills about 0.83. The checks cover an empty
    // track and a division by zero.
    if (zrmaExpFillBar && !needs.empty() && needs.back() != 0.0f) {
        zrmaExpFillBar->SetFillAmount(progress / needs.back());
    }
}

void ZRMAMasteryGauge::UpdateSeasonLabel() {
    const Engine::Edition edition = GetEdition();
    const auto seasons = SeasonsOf(edition);
    // Without a configuration, the months, days and season number keep their last text.
    if (!seasons) {
        durationPanelHoursAndMinutesNumber.SetValue(std::string(c_Unknown));
        durationLabel.SetValue(GaugeTexts::Translate("FestStageSelection/ZRMA/NextZRMASeasonIn", edition));
        return;
    }
    const auto season = seasons->CurrentSeason();
    if (season) {
        seasonNumber.SetValue(std::to_string(season->SeasonNumber()));
    }
    const Engine::TimeSpan span = season ? seasons->TimeRemainingInSeason() : seasons->TimeUntilNextSeason();
    // In a 30-day month, 30 whole days read as "0" months and "30" days. From 31 the months and
    // the days both come from the configuration, since the span's own day count would include the
    // months again.
    if (span.Days() > GaugeTexts::DaysInMonthOf(seasons->GetUTCNowOrDefault())) {
        const int months = season ? seasons->MonthRemainingInSeason() : seasons->MonthUntilNextSeason();
        durationPanelMonthNumber.SetValue(std::to_string(months));
        durationPanelDaysNumber.SetValue(GaugeTexts::D2(seasons->GetTimeSpanMonthAndDays()[1]));
    } else {
        durationPanelMonthNumber.SetValue(std::string("0"));
        durationPanelDaysNumber.SetValue(GaugeTexts::D2(span.Days()));
    }
    // These are the parts below a whole day: 3 days, 4 hours and 5 minutes gives "04:05" here.
    durationPanelHoursAndMinutesNumber.SetValue(GaugeTexts::HoursAndMinutes(span.Hours(), span.Minutes()));
    durationLabel.SetValue(GaugeTexts::Translate(
        season ? "FestStageSelection/ZRMA/ZRMASeasonEndsIn" : "FestStageSelection/ZRMA/NextZRMASeasonIn", edition));
}

}  // namespace Quorvel
