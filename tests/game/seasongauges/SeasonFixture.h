/*
 * Sets up what the season and showtime widgets read: a save, a session facade and a reward
 * manager. The constructor makes them without season data; a test then calls Season or HappyHours
 * to fill them before it builds its widget. Both configurations ask the fixture for the time at
 * each question, so a test moves time by assigning the clock and need not set the data again.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SharedRecords.h"
#include "game/seasons/HappyHourServerTypeConfig.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// A 2025 session facade holding a season calendar and happy hours read at a clock that the test moves, and a reward
/// manager whose season mastery has the steps the test gives.
class SeasonFixture : public EngineFixture {
public:
    using DateTime = Engine::DateTime;

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::Utc);
    }

    SeasonFixture() {
        // A new save for each test, because Season writes the mastery progress into the current
        // one.
        Quorvel::SetCurrentSave(std::make_shared<Quorvel::SaveGlobals>());
        const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("QvGameManager");
        facade = holder->AddComponent<Quorvel::PlayfabInstance>();
        rewards = holder->AddComponent<Quorvel::RewardManager>();
        // Season fills this list through the pointer, so it has to exist before the first call.
        rewards->Masteries = Engine::DataAsset::CreateInstance<Quorvel::DataAssets::Collections::MasteriesList>();
    }

    /// One season of 30 days from `start`, whose mastery is 20 with these steps.
    void Season(const DateTime& start, std::vector<std::int32_t> steps, float progress, int id = 3) {
        auto seasons = std::make_shared<Quorvel::MultiplayerShared::SeasonSkuConfig>();
        auto season = std::make_shared<Quorvel::MultiplayerShared::SeasonConfig>();
        season->Id = id;
        season->SetStart(start);
        season->DurationDays = 30;
        season->MasteryId = 20;
        seasons->Seasons.push_back(season);
        seasons->GetUTCNow = [this] { return now; };
        facade->SetSeasons(seasons);

        auto mastery = std::make_shared<Quorvel::Mastery>();
        // The same 20 joins three parts: the season names the mastery, and the saved record
        // carries its progress.
        mastery->SetID(20);
        mastery->category = Quorvel::Mastery::Category::ZRMA;
        for (const std::int32_t need : steps) {
            // The steps are totals from zero, not increments: {100, 250, 500} asks for 150 more
            // after the first step.
            mastery->levelSteps.push_back({need, 0});
        }
        rewards->Masteries->items = {mastery};
        // Follows the assignment of `items`, so that Init works on the new list.
        rewards->Masteries->Init();
        auto record = std::make_shared<Quorvel::MasterySavedData>();
        record->id = 20;
        record->progress = progress;
        // Replaces the whole list, leaving this record as the only mastery progress in the save.
        Quorvel::CurrentSave().saveSharedReadable.masteriesData = {record};
    }

    /// Weekly windows, read at the fixture's clock.
    void HappyHours(std::vector<Quorvel::MultiplayerShared::HappyHourConfig> windows) {
        auto hours = std::make_shared<Quorvel::MultiplayerShared::HappyHourServerTypeConfig>();
        for (const auto& window : windows) {
            hours->HappyHours.push_back(std::make_shared<Quorvel::MultiplayerShared::HappyHourConfig>(window));
        }
        hours->GetUTCNow = [this] { return now; };
        facade->SetHappyHours(hours);
    }

    // A season of 30 days from 20 September is running at this moment; one from 1 November has yet
    // to begin.
    DateTime now = Utc(2025, 10, 1, 12);
    Engine::Ref<Quorvel::PlayfabInstance> facade;
    Engine::Ref<Quorvel::RewardManager> rewards;
};

}  // namespace Testing
