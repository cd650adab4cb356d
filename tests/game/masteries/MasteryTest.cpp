/*
 * Covers a single mastery first, from its thresholds, saved record, packages and icons to its
 * season, and then the list that indexes masteries by id, category, theme and game mode. Levels
 * start at a number each mastery sets, and every result that depends on progress goes through the
 * global current save. Season checks and the default stage type need a facade, so tests look at
 * the answers without one before they create it.
 */
#include <gmock/gmock.h>

#include "engine/core/object/Edition.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using DataAssets::Collections::MasteriesList;
using MultiplayerShared::StageType;

// The start level shifts every step: from 1 the first step leads to level 2, from 0 it leads to
// level 1.
std::shared_ptr<Mastery> Make(std::int32_t id, int startLevel, std::vector<LevelStep> steps,
                              Mastery::Category category = Mastery::Category::Theme, std::int32_t subCategory = 0,
                              std::int32_t details = 0) {
    auto mastery = std::make_shared<Mastery>();
    mastery->SetID(id);
    // The log checks look for this name, as in "M4".
    mastery->name = "M" + std::to_string(id);
    mastery->StartLevel = startLevel;
    mastery->levelSteps = std::move(steps);
    mastery->category = category;
    mastery->subCategory = subCategory;
    mastery->details = details;
    return mastery;
}

class MasteryTest : public Testing::EngineFixture {
protected:
    MasteryTest() { SetCurrentSave(std::make_shared<SaveGlobals>()); }

    /// Puts a record into a fresh save, as a reload from the backend does.
    static void LoadSave(std::int32_t id, std::int32_t level, float progress) {
        // The whole save is replaced, so a record fetched earlier belongs to the old save and no
        // longer shows the mastery's state.
        auto save = std::make_shared<SaveGlobals>();
        auto record = std::make_shared<MasterySavedData>();
        record->id = id;
        record->level = level;
        record->progress = progress;
        save->saveSharedReadable.masteriesData.push_back(record);
        SetCurrentSave(save);
    }

    // Tests call this partway through, after they have checked what happens without a facade.
    PlayfabInstance& MakeFacade() {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Facade = Engine::GameObject::Create("PlayfabInstance")->AddComponent<PlayfabInstance>();
        return *m_Facade;
    }

    // Builds a single season that is running at the fixed clock. Its own id and the id of its
    // mastery are separate, so a test can make one match and the other not.
    static std::shared_ptr<MultiplayerShared::SeasonSkuConfig> Seasons(std::int32_t seasonId, std::int32_t masteryId) {
        auto seasons = std::make_shared<MultiplayerShared::SeasonSkuConfig>();
        auto season = std::make_shared<MultiplayerShared::SeasonConfig>();
        season->Id = seasonId;
        season->MasteryId = masteryId;
        // The day comes first: thirty days from 1 September include the clock's 10 September. Read
        // as 9 January, the season would be over.
        season->StartDate = "01/09/2025 00:00:00";
        season->DurationDays = 30;
        seasons->Seasons.push_back(season);
        seasons->GetUTCNow = [] { return Engine::DateTime(2025, 9, 10); };
        return seasons;
    }

    Engine::Ref<PlayfabInstance> m_Facade;
};

TEST_F(MasteryTest, TheBarFillsBetweenTheThresholdsOfTheSavedLevel) {
    const auto mastery = Make(4, 1, {{100, 0}, {250, 0}, {500, 0}});
    ASSERT_EQ(mastery->MaxLevel(), 4);
    struct Case {
        std::int32_t level;
        float progress;
        float bar;
    };
    // The case with the lower bound of -1 works out as (50 + 1) / (100 + 1).
    const Case cases[] = {
        {3, 300.0f, 0.2f},        // (300 - 250) / (500 - 250)
        {4, 10.0f, 1.0f},         // the maximum, whatever the progress
        {9, 900.0f, 1.0f},        // above the maximum the bar stays full instead of dividing by zero
        {1, 0.0f, 0.0f},          // no progress at the start level, without a warning
        {1, 50.0f, 51.0f / 101},  // the start level's lower bound is -1
        {0, 50.0f, 0.0f},         // below the start there are no thresholds at all
    };
    // One mastery object serves all the cases, so each pass also shows that the bar follows the
    // save loaded last.
    for (const Case& test : cases) {
        LoadSave(4, test.level, test.progress);
        EXPECT_FLOAT_EQ(mastery->GetProgressProgressBar(), test.bar) << test.level << " " << test.progress;
    }
    EXPECT_FLOAT_EQ(Make(5, 2, {})->GetProgressProgressBar(), 1.0f);  // no steps: full at the start level
}

TEST_F(MasteryTest, ThresholdsExistOnlyAboveTheStartLevel) {
    // Two steps above start level 1 make levels 2 and 3 reachable. The start level has no
    // threshold, and neither has level 4.
    const auto mastery = Make(4, 1, {{100, 0}, {250, 0}});
    EXPECT_EQ(mastery->GetValueNeededLevel(2), 100);
    EXPECT_EQ(mastery->GetValueNeededLevel(3), 250);
    EXPECT_EQ(mastery->GetValueNeededLevel(1), -1);
    EXPECT_EQ(mastery->GetValueNeededLevel(4), -1);
    EXPECT_EQ(CountLogged("[Mastery.GetValueNeededLevel] Mastery M4 cannot reach level 4"), 1);
}

TEST_F(MasteryTest, ReadsTheRecordOfTheCurrentSaveOnEveryAccess) {
    const auto mastery = Make(7, 1, {{100, 0}});
    // The first access appends a record at the start level, and later ones return that same
    // object.
    const auto created = mastery->SavedData();
    EXPECT_EQ(created->level, 1);
    EXPECT_EQ(mastery->SavedData(), created);
    EXPECT_EQ(CurrentSave().saveSharedReadable.masteriesData.size(), 1u);

    // The console raised the mastery and the save was read again: no restart is needed to see it.
    LoadSave(7, 2, 140.0f);
    EXPECT_EQ(mastery->SavedData()->level, 2);
    EXPECT_FLOAT_EQ(mastery->SavedData()->progress, 140.0f);
    // The loaded record was found by its id, so no second one was appended to the new save.
    EXPECT_EQ(CurrentSave().saveSharedReadable.masteriesData.size(), 1u);
}

TEST_F(MasteryTest, APackageBelongsToTheLevelOfItsStep) {
    // With start level 0, package 12 on the third step belongs to level 3.
    const auto mastery = Make(3, 0, {{100, 10}, {200, 11}, {300, 12}});
    EXPECT_EQ(mastery->GetProgressionInfo(12).level, 3);
    EXPECT_FLOAT_EQ(mastery->GetProgressionInfo(12).value, 300.0f);
    // A level of -1 says that no step grants the package.
    EXPECT_EQ(mastery->GetProgressionInfo(99).level, -1);

    // Progress decides here, not the saved level: package 11 belongs to level 2, but 200 reaches
    // its threshold although the record says level 1. Package 12 needs 300.
    LoadSave(3, 1, 200.0f);
    EXPECT_TRUE(mastery->HasUnlockedPersonalization(11));
    EXPECT_FALSE(mastery->HasUnlockedPersonalization(12));
    EXPECT_FALSE(mastery->HasUnlockedPersonalization(99));
}

TEST_F(MasteryTest, IconsFallBackToTheFirstLevelIcon) {
    const auto mastery = Make(3, 1, {{100, 0}});
    // With no icons at all there is nothing to fall back to, so the answer is null and a message
    // is logged.
    EXPECT_EQ(mastery->GetIconForLevel(1), nullptr);
    EXPECT_TRUE(Logged("[Mastery.GetIconForLevel] Mastery M3 has no icon"));
    const Engine::Ref<Engine::Sprite> first = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1));
    const Engine::Ref<Engine::Sprite> second = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1));
    mastery->levelIcons = {first, second};
    EXPECT_EQ(mastery->GetIconForLevel(2), second);
    // Level 5 lies past the two icons and level 0 before them, and both take the first.
    EXPECT_EQ(mastery->GetIconForLevel(5), first);
    EXPECT_EQ(mastery->GetIconForLevel(0), first);
    EXPECT_EQ(mastery->GetIconForCusto(42), nullptr);  // no reward manager, so no package list
}

TEST_F(MasteryTest, ASeasonMasteryIsValidOnlyWhileItsSeasonRuns) {
    const auto season = Make(20, 0, {{100, 0}}, Mastery::Category::ZRMA);
    const auto theme = Make(1, 0, {}, Mastery::Category::Theme);
    // A theme mastery is not tied to a season, so it needs neither facade nor configuration.
    EXPECT_TRUE(theme->IsForCurrentSeason());
    EXPECT_FALSE(season->IsForCurrentSeason());  // no facade
    EXPECT_EQ(season->GetRequirementTextForLevel(1), "Earned in an earlier season.");

    PlayfabInstance& facade = MakeFacade();
    EXPECT_FALSE(season->IsForCurrentSeason());  // no season configuration
    // The season has the mastery's id 20 as its own, but names 21 as its mastery. The two checks
    // below therefore disagree, and with the ids the other way round they swap their answers.
    facade.SetSeasons(Seasons(20, 21));
    EXPECT_FALSE(season->IsForCurrentSeason());  // the running season has another mastery
    // The text goes by the season's own id, not its mastery's.
    season->NameLoc = Term("Mastery/Name/Season");
    EXPECT_EQ(season->GetRequirementTextForLevel(3), "Reach level 3 in Season to unlock it.");
    facade.SetSeasons(Seasons(19, 20));
    EXPECT_TRUE(season->IsForCurrentSeason());
    EXPECT_EQ(season->GetRequirementTextForLevel(3), "Earned in an earlier season.");
}

TEST_F(MasteryTest, TheListKeepsTheFirstMasteryOfAnId) {
    const auto list = Engine::DataAsset::CreateInstance<MasteriesList>();
    const auto love = Make(1, 0, {}, Mastery::Category::Theme, 0);
    // This one repeats id 1 under another category, to show that a dropped duplicate is missing
    // from the category index too.
    const auto again = Make(1, 0, {}, Mastery::Category::Mode, 1);
    const auto local = Make(7, 0, {}, Mastery::Category::Mode, 3, 0);
    const auto main = Make(8, 0, {}, Mastery::Category::Mode, 3, 1);
    const auto classic = Make(5, 0, {}, Mastery::Category::Mode, 1);
    list->items = {love, again, local, main, classic};
    // Filling the items is not enough, because lookups go through an index that Init builds.
    EXPECT_EQ(list->GetByID(1), nullptr);  // not indexed before Init
    list->Init();

    EXPECT_EQ(list->GetByID(1), love);
    EXPECT_EQ(list->GetByID(99), nullptr);
    // The three are local, main and classic.
    EXPECT_EQ(list->GetMasteriesOfCategory(Mastery::Category::Mode)->size(), 3u);
    // A category without masteries gives a null pointer rather than an empty list, so callers must
    // test the result before using it.
    EXPECT_EQ(list->GetMasteriesOfCategory(Mastery::Category::XP), nullptr);
    EXPECT_EQ(list->GetMasteryForTheme(Theme::Love), love);
    EXPECT_EQ(list->GetMasteryForTheme(Theme::Party), nullptr);
    EXPECT_EQ(list->GetMasteryForGameMode(GameModes::Classic), classic);
    EXPECT_EQ(list->GetMasteryForGameMode(GameModes::Fest), nullptr);  // no stage type without a facade
    // Both Fest masteries share subcategory 3, and the details value tells them apart: 0 is the
    // local stage, 1 the main one.
    EXPECT_EQ(list->GetMasteryForGameMode(GameModes::Fest, StageType::Main), main);
    EXPECT_EQ(list->GetMasteryForCurrentSeason(), nullptr);

    // When the caller names no stage type, the one of the facade is used.
    MakeFacade().SetStageType(StageType::Local);
    EXPECT_EQ(list->GetMasteryForGameMode(GameModes::Fest), local);
}

}  // namespace
}  // namespace Quorvel
