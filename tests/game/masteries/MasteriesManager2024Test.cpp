/*
 * Exercises the 2024 masteries: thresholds and progress bars, the save records behind them, the
 * packages table, lookups, seasons and locked rewards. Progress reaches the code under test
 * through the global current save, which the helpers replace as a whole. The manager parses its
 * table while it is built, so the table is registered as content first and the masteries are put
 * in afterwards. Stage type and seasons come from a facade that a test creates only when it needs
 * one.
 */
#include <gmock/gmock.h>

#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Node.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

using DataAssets::Collections::MasteryList;
using DataAssets::Variables::MasteryReference;

// A step is a threshold followed by a package id. Levels count from one, so the step at index 0
// leads from level 1 to level 2.
std::shared_ptr<Mastery> Make(std::int32_t id, MasteryCategory category, std::string info,
                              std::vector<LevelStep> steps) {
    auto mastery = std::make_shared<Mastery>();
    mastery->Id = id;
    mastery->Category = category;
    mastery->Info = std::move(info);
    mastery->lvlSteps = std::move(steps);
    return mastery;
}

// Swaps in a new save holding this record alone, so a second call drops the record of the first. A
// mastery that already exists must pick up the new record, which the progress bar cases rely on.
void Raise(std::int32_t id, std::int32_t level, float progress) {
    auto record = std::make_shared<MasterySavedData>();
    record->id = id;
    record->currentLevel = level;
    record->currentProgress = progress;
    auto save = std::make_shared<SaveGlobals>();
    save->saveSharedReadable.masteriesSavedData.push_back(record);
    SetCurrentSave(save);
}

// The id is enough here, because it is matched against the reward names of the packages.
std::shared_ptr<UnlockablePersonalization> Item(std::string id) {
    auto item = std::make_shared<UnlockablePersonalization>();
    item->PersonalizationID = std::move(id);
    return item;
}

class MasteriesManager2024Test : public Testing::EngineFixture {
protected:
    // The current save is global, so each test begins with an empty one instead of the records of
    // the test before it.
    MasteriesManager2024Test() { SetCurrentSave(std::make_shared<SaveGlobals>()); }

    // The table has to be registered before the build, because the component names it by path and
    // fills its packages from it there. The list of masteries is created afterwards and may stay
    // empty.
    MasteriesManager& MakeManager(const std::string& table, std::vector<std::shared_ptr<Mastery>> masteries = {}) {
        AddContent("Data/Packages.csv", table);
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        const auto object = Build("ZR2024.Quorvel.MasteriesManager: {m_PackagesCSV: Data/Packages}");
        m_Manager = object->GetComponent<MasteriesManager>();
        m_Manager->Masteries = Engine::DataAsset::CreateInstance<MasteryList>();
        // The list holds references rather than masteries, and readers unwrap them with Value().
        for (auto& mastery : masteries) {
            m_Manager->Masteries->Add(std::make_shared<MasteryReference>(std::move(mastery)));
        }
        return *m_Manager;
    }

    // The edition scope ends with this function, while the facade stays alive for the rest of the
    // test.
    PlayfabInstance& MakeFacade() {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        m_Facade = Engine::GameObject::Create("PlayfabInstance")->AddComponent<PlayfabInstance>();
        return *m_Facade;
    }

    Engine::Ref<MasteriesManager> m_Manager;
    Engine::Ref<PlayfabInstance> m_Facade;
};

TEST_F(MasteriesManager2024Test, LevelsCountFromOneAndThresholdsStayInsideTheSteps) {
    const auto mastery = Make(3, MasteryCategory::Mode, "Mode_Classic", {{100, 0}, {250, 0}, {500, 0}});
    // Three steps above level 1 give four levels.
    EXPECT_EQ(mastery->MaxLevel(), 4);
    EXPECT_EQ(mastery->GetValueNeededLevel(1), 0);
    EXPECT_EQ(mastery->GetValueNeededLevel(2), 100);
    EXPECT_EQ(mastery->GetValueNeededLevel(4), 500);
    EXPECT_EQ(mastery->GetValueNeededLevel(5), -1);  // past the steps instead of reading beyond them
    // ValueNeeded counts the steps from one: 3 is the last step, and 0 lies before the first.
    EXPECT_EQ(mastery->ValueNeeded(0), -1);
    EXPECT_EQ(mastery->ValueNeeded(3), 500);

    struct Case {
        std::int32_t level;
        float progress;
        float bar;
    };
    // Level 3 runs from 250 to 500, so 300 gives 50 / 250 = 0.2. Level 2 with no progress lies
    // below its own lower bound of 100, and the bar shows 0 rather than a negative share. From
    // level 4 on it is full, whatever the progress.
    const Case cases[] = {{1, 50.0f, 0.5f}, {3, 300.0f, 0.2f}, {4, 10.0f, 1.0f}, {7, 900.0f, 1.0f}, {2, 0.0f, 0.0f}};
    for (const Case& test : cases) {
        Raise(3, test.level, test.progress);
        EXPECT_FLOAT_EQ(mastery->GetProgressProgressBar(), test.bar) << test.level;
    }
    Raise(3, 3, 300.0f);
    // IsSucceed takes the index of a step: index 1 leads to level 3 at 250, which the record has
    // reached, and index 2 to level 4 at 500.
    EXPECT_TRUE(mastery->IsSucceed(1));
    EXPECT_FALSE(mastery->IsSucceed(2));
}

TEST_F(MasteriesManager2024Test, AMasteryWithoutARecordAppendsOneAtLevelOne) {
    const auto mastery = Make(9, MasteryCategory::Mode, "Mode_Feat", {{100, 0}});
    EXPECT_EQ(mastery->SavedData()->currentLevel, 1);
    // The second access must find the record the first one appended; a new one each time would
    // differ here and raise the count below.
    EXPECT_EQ(mastery->SavedData(), mastery->SavedData());
    EXPECT_EQ(CurrentSave().saveSharedReadable.masteriesSavedData.size(), 1u);
    // A clone shares the saved record but owns its steps, so changing its threshold leaves the
    // original at 100.
    const auto copy = mastery->Clone();
    EXPECT_EQ(copy->savedData, mastery->SavedData());
    copy->lvlSteps[0].valueNeeded = 7;
    EXPECT_EQ(mastery->lvlSteps[0].valueNeeded, 100);
}

TEST_F(MasteriesManager2024Test, ReadsThePackagesTable) {
    // The table mixes both kinds of line end, pads an id with spaces, leaves a cell empty and
    // repeats an id.
    MasteriesManager& manager = MakeManager(
        "Id,Reward 1,Reward 2,Reward 3\r\n5,Titles/Star,,Hats/Cap/extra\r\n0,Titles/Zero\r\n"
        " 6 ,Bare,Glasses/Round\n7\n5,Titles/Other");
    // Five rows follow the header. The row with id 0 gives no package, and the second row with id
    // 5 stays a package of its own.
    ASSERT_EQ(manager.Packages.size(), 4u);
    EXPECT_EQ(manager.Packages[0].id, 5);
    // The empty cell is skipped, so the third column becomes the second reward. Of its path the
    // first two parts count and the rest is dropped.
    ASSERT_EQ(manager.Packages[0].rewards.size(), 2u);
    EXPECT_EQ(manager.Packages[0].rewards[1].RewardType, "Hats");
    EXPECT_EQ(manager.Packages[0].rewards[1].RewardName, "Cap");
    EXPECT_EQ(manager.Packages[0].name, "Package 5");
    EXPECT_EQ(manager.Packages[1].id, 6);
    ASSERT_EQ(manager.Packages[1].rewards.size(), 1u);  // "Bare" has no slash: logged, no reward
    EXPECT_TRUE(Logged("Bare"));
    // A row with an id and no cells is still a package.
    EXPECT_TRUE(manager.Packages[2].rewards.empty());

    // The result points into the Packages vector, so it holds only as long as that vector is not
    // changed. Names are compared with regard to case.
    EXPECT_EQ(manager.GetPackageFromUnlockablePersonalization(*Item("Star")), &manager.Packages[0]);
    EXPECT_EQ(manager.GetPackageFromUnlockablePersonalization(*Item("star")), nullptr);
}

TEST_F(MasteriesManager2024Test, AMissingTableGivesNoPackages) {
    // The error is announced before the build that raises it.
    ExpectError("MasteriesManager.m_PackagesCSV is missing");
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto object = Build("ZR2024.Quorvel.MasteriesManager: {}");
    EXPECT_TRUE(object->GetComponent<MasteriesManager>()->Packages.empty());
}

TEST_F(MasteriesManager2024Test, FindsMasteriesByCategoryModeAndGenre) {
    MasteriesManager& manager = MakeManager(
        "1,Titles/A",
        {Make(1, MasteryCategory::Genre, "Genre_Pop", {}), Make(1, MasteryCategory::Genre, "Genre_Pop_Again", {}),
         Make(4, MasteryCategory::Genre, "Genre_HipHop", {}), Make(10, MasteryCategory::Mode, "Mode_Fest_Local", {}),
         Make(11, MasteryCategory::Mode, "Mode_Fest_Main", {}), Make(3, MasteryCategory::Mode, "Mode_Classic", {}),
         Make(20, MasteryCategory::ZRMA, "Season", {})});
    std::vector<MasteriesManager::MasteryPtr> found;
    manager.GetMasteries(found, Genre::Pop);
    EXPECT_EQ(found.size(), 1u);  // one per id
    // The vector of the first query is passed in again, and still the result is ids 1 and 4, with
    // Pop listed once.
    manager.GetMasteries(found, MasteryCategory::Genre);
    EXPECT_EQ(found.size(), 2u);

    std::vector<MasteriesManager::MasteryPtr> fest;
    // Without the last flag both Fest masteries are returned. With it the facade's stage type
    // picks one, so the facade has to exist by then.
    manager.GetMasteries(fest, GameModes::Fest, false);
    EXPECT_EQ(fest.size(), 2u);
    MakeFacade().SetStageType(MultiplayerShared::StageType::Main);
    std::vector<MasteriesManager::MasteryPtr> main;
    manager.GetMasteries(main, GameModes::Fest, true);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0]->Id, 11);

    std::vector<MasteriesManager::MasteryPtr> seasonal;
    manager.GetMasteries(seasonal, MasteryCategory::ZRMA);
    EXPECT_TRUE(seasonal.empty());  // no season configuration

    // This save has a record for mastery 4 alone, and its level is the answer.
    Raise(4, 6, 300.0f);
    EXPECT_EQ(manager.GetLevelMasteries(), 6);
}

TEST_F(MasteriesManager2024Test, SeasonsAddTheirMasteryOnceAndUpdateItsSteps) {
    MasteriesManager& manager = MakeManager("20,Titles/SeasonStar", {Make(1, MasteryCategory::Genre, "Genre_Pop", {})});
    auto seasons = std::make_shared<MultiplayerShared::SeasonSkuConfig>();
    auto season = std::make_shared<MultiplayerShared::SeasonConfig>();
    season->edition = Engine::Edition::ZR2024;
    season->Id = 20;
    season->StartDate = "01/09/2025 00:00:00";
    season->DurationDays = 100000;  // not ended by the real clock, which the title reads
    season->Mastery = Engine::Json::Parse(R"({"Id":20,"Info":"ZRMA","lvlSteps":[{"valueNeeded":100,"packageID":20}]})");
    // The second season is left at its defaults and has no mastery to add.
    seasons->Seasons = {season, std::make_shared<MultiplayerShared::SeasonConfig>()};
    seasons->GetUTCNow = [] { return Engine::DateTime(2025, 9, 10); };

    manager.AddSeasonsMasteries(*seasons);
    // Adding the same seasons again must find the mastery by its id: the list stays at the genre
    // mastery plus the one of the season.
    manager.AddSeasonsMasteries(*seasons);
    ASSERT_EQ(manager.Masteries->Count(), 2);
    const auto added = (*manager.Masteries)[1]->Value();
    EXPECT_EQ(added->Category, MasteryCategory::ZRMA);
    // The known mastery is updated in place, so the pointer taken above sees the new threshold of
    // 80.
    season->Mastery = Engine::Json::Parse(R"({"Id":20,"lvlSteps":[{"valueNeeded":80,"packageID":20}]})");
    manager.AddSeasonsMasteries(*seasons);
    EXPECT_EQ(manager.Masteries->Count(), 2);
    EXPECT_EQ(added->lvlSteps[0].valueNeeded, 80);

    MasteriesManager::MasteryStep step;
    // The item leads to package 20 by its name, and the package to the step that grants it. That
    // step is written to the second argument.
    EXPECT_EQ(manager.GetMasteryFromUnlockablePersonalization(*Item("SeasonStar"), step), added);
    EXPECT_EQ(step.index, 0);
    EXPECT_FLOAT_EQ(step.value, 80.0f);

    // The category query reads the running season from the facade, so having the mastery in the
    // list is not enough.
    MakeFacade().SetSeasons(seasons);
    std::vector<MasteriesManager::MasteryPtr> seasonal;
    manager.GetMasteries(seasonal, MasteryCategory::ZRMA);
    EXPECT_EQ(seasonal.size(), 1u);
    EXPECT_EQ(added->Name(), "Season 1");
}

TEST_F(MasteriesManager2024Test, RewardsUnlockAtTheirStep) {
    // Package 2 hangs on the second step, which leads to level 3 at 100. Level 2 with 99 therefore
    // still leaves the hat locked.
    MasteriesManager& manager =
        MakeManager("2,Hats/Hat_Cap_Night", {Make(1, MasteryCategory::Genre, "Genre_Pop", {{50, 0}, {100, 2}})});
    // Building the manager is enough to register it as the instance that items ask whether they
    // are locked.
    ASSERT_TRUE(IPersonalizationMasteries::Instance());
    const auto hat = Item("Hat_Cap_Night");
    EXPECT_TRUE(hat->Locked());
    Raise(1, 2, 99.0f);
    EXPECT_TRUE(hat->Locked());
    Raise(1, 3, 120.0f);
    EXPECT_FALSE(hat->Locked());
    Engine::Destroy(manager.GetGameObject());
    // The instance is looked at after a frame, when the destruction has taken effect.
    Step();
    EXPECT_FALSE(IPersonalizationMasteries::Instance());
}

TEST_F(MasteriesManager2024Test, TheShippedContentCoversTheSeededMasteries) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto list = Engine::Assets::Load<MasteryList>("ZR2024/Progression/Masteries");
    const auto table = Engine::Assets::Load<Engine::TextAsset>("ZR2024/Progression/Packages");
    ASSERT_TRUE(list && table);
    // The seeded save holds masteries 0 to 3 at levels 3 to 6 with 120 progress a level.
    for (std::int32_t id = 0; id < 4; ++id) {
        Raise(id, 3 + id, 120.0f * static_cast<float>(id + 1));
        // The shipped list is indexed by position, so each of these masteries must stand at the
        // index equal to its id.
        const auto mastery = (*list)[id]->Value();
        ASSERT_EQ(mastery->Id, id);
        const float bar = mastery->GetProgressProgressBar();
        EXPECT_GE(bar, 0.0f) << id;
        // A full bar would mean that the seeded level is the last one, or that its progress
        // already reaches the next threshold.
        EXPECT_LT(bar, 1.0f) << id;
    }
}

}  // namespace
}  // namespace Quorvel::ZR2024
