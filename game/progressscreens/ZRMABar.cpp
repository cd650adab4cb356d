/*
 * Builds the row of season gifts below ZRMAGiftsZone from two templates. Init first needs the
 * season configuration, then a running season, then that season's mastery, and stops with a
 * different display at each missing piece. SeasonTrack hides the difference between the two
 * editions' mastery data, and AddGift turns each step into a ZRMAGift. Init removes no earlier
 * gifts, so a second call would add another row behind the first.
 */
#include "game/progressscreens/ZRMABar.h"

#include <cmath>
#include <string>

#include "app/services/ServicesManager.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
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

const Engine::Registered<ZRMABar> c_ZRMABarType("Quorvel.ZRMABar");

// The editions judge this differently. In 2024 a missing user or any status but Connected counts
// as offline; otherwise only Disconnected does, so a state in between leads to the server error
// text.
bool Offline(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const ::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User();
        return user == nullptr || user->InternetStatus() != ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Connected;
    }
    return QBGame::ServicesManager::Instance().ConnectionState() ==
           QBGame::ServicesManager::ConnectionStates::Disconnected;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void ZRMABar::Describe(Engine::TypeBuilder<ZRMABar>& type) {
    type.Field("ZRMAGiftsZone", &ZRMABar::ZRMAGiftsZone);
    type.Field("ZRMAGifts", &ZRMABar::ZRMAGifts);
    type.Field("nextSeasonParent", &ZRMABar::nextSeasonParent);
    type.Field("SeasonLabel", &ZRMABar::SeasonLabel);
    type.Field("nextSeasonLabel", &ZRMABar::nextSeasonLabel);
    type.Field("giftPrefab", &ZRMABar::giftPrefab);
    type.Field("endPrefab", &ZRMABar::endPrefab);
}

void ZRMABar::Init() {
    const Engine::Edition edition = GetEdition();
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    // A missing session and a session without seasons end in the same error branch.
    const std::shared_ptr<MultiplayerShared::SeasonSkuConfig> seasons = session ? session->Seasons() : nullptr;
    if (!seasons) {
        const char* error = Offline(edition) ? "Smartphone/ErrorInternet" : "Smartphone/ErrorServer";
        SetText(nextSeasonLabel, GaugeTexts::Translate(error, edition));
        return;
    }
    const auto season = seasons->CurrentSeason();
    if (!season) {
        // Need and previous are both 0 here, so ZRMAGift::RenderData takes its equal-steps branch
        // and sets these sliders to 1; the tick alone sets the end gift apart.
        for (int i = 0; i < c_GiftsBetweenSeasons; ++i) {
            AddGift(giftPrefab, false, 0.0f, 0.0f, 0.0f);
        }
        AddGift(endPrefab, true, 0.0f, 0.0f, 0.0f);
        if (nextSeasonParent) {
            nextSeasonParent->SetActive(true);
        }
        if (nextSeasonLabel) {
            nextSeasonLabel->GetGameObject()->SetActive(false);
        }
        return;
    }
    if (nextSeasonParent) {
        nextSeasonParent->SetActive(false);
    }
    std::vector<float> steps;
    float progress = 0.0f;
    // The next-season panel is already hidden at this point, but SeasonLabel is not yet written
    // and keeps its text when there is no mastery.
    if (!SeasonTrack(steps, progress)) {
        return;
    }
    const std::string number = std::to_string(season->SeasonNumber());
    // Season 3 reads "S3" in 2024; the other edition puts the number into a translated term.
    SetText(SeasonLabel, edition == Engine::Edition::ZR2024
                             ? "S" + number
                             : GaugeTexts::FormatTerm("Common/AbbreviatedSeasonWithNumber", edition, number));
    // Has to come before the subtraction below: the size is unsigned, and 0 - 1 would wrap to a
    // huge index.
    if (steps.empty()) {
        return;
    }
    // The whole part of the progress decides a tick, the progress itself fills the slider.
    const float reached = std::floor(progress);
    // With steps 10, 20, 40 and a progress of 25.5, the first two gifts are ticked because 25
    // reaches both. The end gift is not, and its slider gets (25.5 - 20) / (40 - 20) = 0.275. With
    // a single step the loop does not run and the end gift counts from 0.
    const std::size_t last = steps.size() - 1;
    for (std::size_t k = 0; k < last; ++k) {
        AddGift(giftPrefab, reached >= steps[k], steps[k], k == 0 ? 0.0f : steps[k - 1], progress);
    }
    AddGift(endPrefab, reached >= steps[last], steps[last], last == 0 ? 0.0f : steps[last - 1], progress);
}

// Appends to steps without clearing it, so the caller passes an empty vector. A mastery without
// steps still returns true; Init then writes the season label and adds no gift.
bool ZRMABar::SeasonTrack(std::vector<float>& steps, float& progress) const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const Engine::Ref<ZR2024::MasteriesManager> manager = ZR2024::MasteriesManager::Instance();
        if (!manager) {
            return false;
        }
        std::vector<ZR2024::MasteriesManager::MasteryPtr> masteries;
        // The first mastery of this category stands for the season here, while the other edition
        // asks for the current season's mastery directly.
        manager->GetMasteries(masteries, ZR2024::MasteryCategory::ZRMA);
        if (masteries.empty() || !masteries.front()) {
            return false;
        }
        const auto& mastery = masteries.front();
        for (const LevelStep& step : mastery->lvlSteps) {
            steps.push_back(static_cast<float>(step.valueNeeded));
        }
        progress = mastery->SavedData()->currentProgress;
        return true;
    }
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const std::shared_ptr<Mastery> mastery =
        rewards && rewards->Masteries ? rewards->Masteries->GetMasteryForCurrentSeason() : nullptr;
    if (!mastery) {
        return false;
    }
    for (const LevelStep& step : mastery->levelSteps) {
        steps.push_back(static_cast<float>(step.valueNeeded));
    }
    progress = mastery->SavedData()->progress;
    return true;
}

void ZRMABar::AddGift(const Engine::Ref<ZRMAGift>& prefab, bool isCheck, float need, float previous, float current) {
    if (!prefab) {
        return;
    }
    const Engine::Ref<ZRMAGift> gift = Engine::Instantiate(prefab, ZRMAGiftsZone.Get());
    // The copy is switched on explicitly, so the template itself may stay inactive in the layout.
    gift->GetGameObject()->SetActive(true);
    gift->RenderData(isCheck, need, previous, current);
}

}  // namespace Quorvel
