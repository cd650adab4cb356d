/*
 * Builds tiles of the progress screens from YAML, gives them songs, saved records and masteries,
 * and reads back labels, sprites and bars. Song and ModeMastery put their data into the current
 * save and the reward lists, so they are called before the tile that needs it is drawn. Some tiles
 * are drawn by RenderData and the level-up label by UpdateLinks, while the level label and the
 * mastery lines write themselves when built or enabled. Records that are too short or hold
 * impossible counts are part of the input.
 */
#include <gmock/gmock.h>

#include "app/services/ServicesManager.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/binding/collections/RewardDatabases.h"
#include "game/binding/variables/Rewards.h"
#include "game/progressscreens/ClassicFeat.h"
#include "game/progressscreens/LevelLinker.h"
#include "game/progressscreens/LevelUpLinker.h"
#include "game/progressscreens/LocalMain.h"
#include "game/progressscreens/MasteryLine.h"
#include "game/progressscreens/MedalCounts.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SavedDataUtils.h"
#include "game/terms/ExtensionMethods.h"
#include "tests/game/seasongauges/SeasonFixture.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

class ProgressTilesTest : public Testing::SeasonFixture {
protected:
    /// A catalogue song with its saved medals and plays per mode, as the console writes them; `modes` records at most.
    Engine::Ref<GameSong> Song(const std::string& id, bool online, std::map<GameModes, int> medals,
                               std::size_t modes = 4) {
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->Title = "Title " + id;
        song->Artist = "Artist " + id;
        song->Sub = online;
        // Without medals the song gets no saved record at all, which is a different case from a
        // record full of zeros.
        if (medals.empty()) {
            return song;
        }
        auto saved = std::make_shared<GameSongSavedData>();
        saved->id = id;
        // Sizing the list by `modes` allows a record shorter than the usual four; medals for modes
        // past its end are dropped below.
        saved->modes.resize(modes);
        for (const auto& [mode, count] : medals) {
            if (static_cast<std::size_t>(mode) < modes) {
                saved->modes[static_cast<std::size_t>(mode)].maxMedal = count;
                // A mode counts as played when its medals are above zero, so a song with just
                // {Feat, 2} has no Classic plays.
                saved->modes[static_cast<std::size_t>(mode)].numPlayed = count > 0 ? 1 : 0;
            }
        }
        CurrentSave().saveSongs.Add(saved);
        return song;
    }

    void ModeMastery(std::int32_t id, GameModes mode) {
        auto mastery = std::make_shared<Mastery>();
        mastery->SetID(id);
        mastery->category = Mastery::Category::Mode;
        mastery->subCategory = static_cast<std::int32_t>(mode);
        rewards->Masteries->items.push_back(mastery);
        // Init runs after the insertion, so that it takes in the new entry.
        rewards->Masteries->Init();
    }
};

TEST_F(ProgressTilesTest, MedalCountsCountEachSongUpToItsBestMedalsAndReadBadRecordsSafely) {
    MedalCounts counts;
    counts.AddAll({
        Song("base", false, {{GameModes::Classic, 3}}),
        Song("online", true, {{GameModes::Feat, 5}}),
        // More medals than a mode holds count as five instead of reaching past the row.
        Song("inflated", false, {{GameModes::Classic, 9}, {GameModes::Feat, -2}}),
        // A record cut after Classic: its Feat reads as empty.
        Song("short", false, {{GameModes::Classic, 2}, {GameModes::Feat, 4}}, 2),
        Song("unplayed", false, {}),
    });
    // Entry i counts the songs with at least i + 1 medals. The songs that are not online have 3, 5
    // (cut from 9) and 2 Classic medals: three reach one and two medals, two reach three, and one
    // reaches four and five.
    EXPECT_THAT(counts.classicBaseMedals, ElementsAre(3, 3, 2, 1, 1));
    EXPECT_THAT(counts.classicVipMedals, ElementsAre(0, 0, 0, 0, 0));
    // The -2 adds nothing, and the short record has no slot for its four Feat medals, so the row
    // stays empty.
    EXPECT_THAT(counts.featBaseMedals, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(counts.featVipMedals, ElementsAre(1, 1, 1, 1, 1));
}

// The console's records can be shorter than they should: one mode instead of four, fewer save marks than plays.
TEST_F(ProgressTilesTest, AShortSongRecordReadsItsMissingPartsAsEmpty) {
    const auto saved = Engine::Json::FromJson<GameSongSavedData>(
        R"({"id": "cut", "d": [{"mo": 0, "p": 3, "m": 2, "d": [{"value": 1}, {"value": 2}, {"value": 3}], "ds": [true]}]})");
    ASSERT_EQ(saved.modes.size(), 4U) << "the missing modes are made empty";
    EXPECT_THAT(saved.modes[0].datesSaved, ElementsAre(true, false, false)) << "a missing save mark is false";
    // Two of the three plays have no save mark, so there is still something to save online.
    EXPECT_TRUE(saved.modes[0].ShouldSaveOnline());
    // `saved` is const, so the helpers get a pointer to a copy that is not. Mode 0 in the text is
    // Career, the one mode with data; the modes that were filled in answer 0.
    auto copy = saved;
    EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(&copy, GameModes::Career), 2);
    EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(&copy, GameModes::Classic), 0);
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(&copy, GameModes::Feat), 0);
}

TEST_F(ProgressTilesTest, AModeTileHidesRowsWithoutASongAndShowsTheMedalOfEach) {
    ModeMastery(5, GameModes::Classic);
    const auto tile = Build(R"(
name: Tile
ClassicFeat:
  masteryId: 5
  parents: [./Row0, ./Row1, ./Row2]
  titles: [{links: ["./Row0/Title:Text"]}, {links: ["./Row1/Title:Text"]}, {links: ["./Row2/Title:Text"]}]
  medals: [./Row0/Medal, ./Row1/Medal, ./Row2/Medal]
  MasteryIcon: ./Icon
children:
  - {name: Icon, Image: {}}
  - {name: Row0, children: [{name: Title, Text: {}}, {name: Medal, Image: {}}]}
  - {name: Row1, children: [{name: Title, Text: {}}, {name: Medal, Image: {}}]}
  - {name: Row2, children: [{name: Title, Text: {}}, {name: Medal, Image: {}}]}
)");
    auto* classic = tile->GetComponent<ClassicFeat>().Get();
    // The textures are 1, 2 and 3 pixels wide, so the width read back through a sprite tells which
    // medal a row shows.
    for (int medal = 0; medal < 3; ++medal) {
        classic->medalsTexture.push_back(Engine::Texture2D::Create(medal + 1, 1));
    }
    const auto medalWidth = [&](const char* row) {
        return Find(std::string("Tile/") + row + "/Medal")
            ->GetComponent<Engine::Image>()
            ->GetSprite()
            ->Texture()
            ->Width();
    };
    AllowErrors();  // the songs have no cover to show
    // Each pair is a song and its medal index; -1 is raised to the first texture and 8 lowered to
    // the last. Both songs have Classic plays, which they need to get a row, and the third row
    // hides for want of a song.
    classic->RenderData(
        0, {{Song("a", false, {{GameModes::Classic, 1}}), -1}, {Song("b", false, {{GameModes::Classic, 9}}), 8}});
    EXPECT_EQ(Label("Tile/Row0/Title"), "Title a");
    EXPECT_EQ(medalWidth("Row0"), 1) << "no medal shows the first medal";
    EXPECT_EQ(medalWidth("Row1"), 3) << "a medal index past the textures shows the last";
    EXPECT_FALSE(IsShown("Tile/Row2"));

    // Drawn again, as each visit of the progress screens draws it, the tile reuses its sprites.
    const auto sprites = [] {
        return std::ranges::count_if(Engine::ObjectStore::All(), [](const Engine::Ref<Engine::Object>& object) {
            return dynamic_cast<const Engine::Sprite*>(object.Get()) != nullptr;
        });
    };
    // The baseline is taken after the first drawing, when the tile's sprites exist. The redraws
    // get new song objects with the same ids, so the count would grow if the tile made sprites for
    // each drawing.
    const auto before = sprites();
    for (int visit = 0; visit < 5; ++visit) {
        classic->RenderData(
            0, {{Song("a", false, {{GameModes::Classic, 1}}), -1}, {Song("b", false, {{GameModes::Classic, 9}}), 8}});
    }
    EXPECT_EQ(sprites(), before);
    EXPECT_EQ(medalWidth("Row1"), 3);

    // A song never played in the tile's mode is left out in 2025.
    classic->RenderData(0, {{Song("feat only", false, {{GameModes::Feat, 2}}), 1}});
    EXPECT_FALSE(IsShown("Tile/Row0"));
}

TEST_F(ProgressTilesTest, TheMainStageTileCoversItselfOfflineAndTheLocalOneDoesNot) {
    // The four numbers differ, so a label that took the wrong stage or the wrong field would be
    // noticed.
    CurrentSave().saveSharedReadable.localVictories = 2;
    CurrentSave().saveSharedReadable.localPodiums = 5;
    CurrentSave().saveSharedReadable.mainVictories = 4;
    CurrentSave().saveSharedReadable.mainPodiums = 9;
    const auto tiles = Build(R"(
name: Tiles
children:
  - name: Local
    LocalMain: {stage: Local, victoriesText: {links: ["./V:Text"]}, podiumsText: {links: ["./P:Text"]}}
    children: [{name: V, Text: {}}, {name: P, Text: {}}]
  - name: Main
    LocalMain: {stage: Main, victoriesText: {links: ["./V:Text"]}, podiumsText: {links: ["./P:Text"]},
                notConnectedGrey: ./Grey}
    children: [{name: V, Text: {}}, {name: P, Text: {}}, {name: Grey, active: false}]
)");
    const auto render = [&] {
        for (const auto& tile : tiles->GetComponentsInChildren<LocalMain>()) {
            tile->RenderData(0);
        }
    };
    render();
    EXPECT_EQ(Label("Main/V"), "4");
    EXPECT_EQ(Label("Main/P"), "9");
    EXPECT_EQ(Label("Local/V"), "2");
    EXPECT_EQ(Label("Local/P"), "5");
    EXPECT_FALSE(IsShown("Main/Grey"));

    QBGame::ServicesManager::Instance().SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    // The saved number changes while offline: had the tile written its numbers again, the label
    // would read 7.
    CurrentSave().saveSharedReadable.mainVictories = 7;
    render();
    EXPECT_TRUE(IsShown("Main/Grey"));
    EXPECT_EQ(Label("Main/V"), "4") << "offline, the numbers are not written";
}

TEST_F(ProgressTilesTest, TheLevelLabelGroupsDigitsInTheLanguageAndTakesTheClosestLowerEmblem) {
    // The emblems are added before the label that refers to them is built. Level 12345 is past the
    // unlock levels 1 and 10000 but below 20000, so the label takes the colour of Star.
    AddContent("Data/Emblems.yaml", R"(
assets:
  Rookie: {type: EmblemReward, unlockLevel: 1, Color: {ConstantValue: "#808080"}}
  Star: {type: EmblemReward, unlockLevel: 10000, Color: {ConstantValue: "#FFD45E"}}
  Legend: {type: EmblemReward, unlockLevel: 20000, Color: {ConstantValue: "#E040A0"}}
  Database: {type: EmblemRewardsDatabase, items: ["#Rookie", "#Star", "#Legend"]}
)");
    const auto label = Build(R"(
name: Level
LevelLinker:
  Level: {ConstantValue: 12345}
  LabelTerm: {ConstantValue: {Value: Progress/Experience}}
  EmblemRewardsDatabase: Data/Emblems#Database
  Label: {links: ["./Label:Text"]}
  LevelText: {links: ["./Number:Text"]}
  Color: {links: ["./Number:Text"]}
children: [{name: Label, Text: {}}, {name: Number, Text: {}}]
)");
    // The expected text comes from the same helper; the literal two checks below pins down what
    // that helper writes.
    EXPECT_EQ(Label("Level/Number"), ExtensionMethods::Localized(12345, "N0"));
    EXPECT_EQ(Label("Level/Label"), "Experience " + ExtensionMethods::Localized(12345, "N0"));
    EXPECT_EQ(ExtensionMethods::Localized(12345, "N0"), "12,345") << "British English groups by commas";
    EXPECT_EQ(Find("Level/Number")->GetComponent<Engine::Text>()->GetColor(), *Engine::Color::Parse("#FFD45E"));

    // The level-up label writes the same texts, only when its content asks.
    const auto levelUp = Build(R"(
name: LevelUp
Quorvel.LevelUpLinker:
  Level: {ConstantValue: 2048}
  LabelTerm: {ConstantValue: {Value: Progress/Experience}}
  Label: {links: ["./Label:Text"]}
  LevelText: {links: ["./Number:Text"]}
children: [{name: Label, Text: {}}, {name: Number, Text: {}}]
)");
    EXPECT_EQ(Label("LevelUp/Number"), "");
    levelUp->GetComponent<LevelUpLinker>()->UpdateLinks();
    EXPECT_EQ(Label("LevelUp/Number"), "2,048");
    EXPECT_EQ(Label("LevelUp/Label"), "Experience 2,048");
}

TEST_F(ProgressTilesTest, AMasteryLineShowsItsModeOrThemeAndItsLiveMarkerWheneverItIsEnabled) {
    // A Classic mode mastery at level 3 of 4 with 300 of the 500 points it needs next, and a Deep theme mastery.
    ModeMastery(7, GameModes::Classic);
    const std::shared_ptr<Mastery> classic = rewards->Masteries->GetMasteryForGameMode(GameModes::Classic);
    ASSERT_TRUE(classic);
    classic->StartLevel = 1;
    // With StartLevel 1, level 3 runs from the step of 250 to that of 500, so 300 points fill (300
    // - 250) / (500 - 250) = 0.2 of the bar.
    classic->levelSteps = {{100, 0}, {250, 0}, {500, 0}};
    const auto icon = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2).Get());
    classic->levelIcons = {icon, icon, icon, icon};
    auto deep = std::make_shared<Mastery>();
    deep->SetID(8);
    deep->category = Mastery::Category::Theme;
    deep->subCategory = static_cast<std::int32_t>(Theme::Deep);
    // Level 1 runs from 10 to 20 here, so the saved 14 points give (14 - 10) / (20 - 10) = 0.4.
    deep->levelSteps = {{10, 0}, {20, 0}};
    rewards->Masteries->items.push_back(deep);
    rewards->Masteries->Init();
    // The braced list needs tuples of one type, so the progress is written as a float in both.
    for (const auto& [id, level, progress] : {std::tuple{7, 3, 300.0f}, std::tuple{8, 1, 14.0f}}) {
        auto record = std::make_shared<MasterySavedData>();
        record->id = id;
        record->level = level;
        record->progress = progress;
        CurrentSave().saveSharedReadable.masteriesData.push_back(record);
    }

    // The lines start inactive, so each one draws when the test enables it. Classic and Party
    // share the slider, and Party has to come after Classic: the 0.2 still standing then shows
    // that Party wrote nothing.
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Lines
children:
  - {name: Bar, Slider: {}}
  - {name: Fill, Image: {}}
  - {name: Icon, Image: {}}
  - {name: Live, active: false}
  - name: Classic
    active: false
    Quorvel.MasteryLine: {masteryProgressBar: ~Bar, masteryIcon: ~Icon, mode: Classic, livePopup: ~Live}
  - name: Deep
    active: false
    Quorvel.MasteryLine: {isSlider: false, masteryProgressFillBar: ~Fill, modeOrTheme: THEME, theme: Deep}
  - name: Party
    active: false
    Quorvel.MasteryLine: {masteryProgressBar: ~Bar, modeOrTheme: THEME, theme: Party}
)");
    const auto find = [&root](const char* name) { return root->GetTransform()->Find(name)->GetGameObject(); };
    find("Classic")->SetActive(true);
    EXPECT_FLOAT_EQ(find("Bar")->GetComponent<Engine::Slider>()->Value(), 0.2f);
    EXPECT_EQ(find("Icon")->GetComponent<Engine::Image>()->GetSprite(), icon);
    EXPECT_TRUE(find("Live")->ActiveSelf()) << "shown whatever the planning says";

    find("Deep")->SetActive(true);
    EXPECT_FLOAT_EQ(find("Fill")->GetComponent<Engine::Image>()->FillAmount(), 0.4f);
    // A theme without a mastery leaves the bar as it was.
    find("Party")->SetActive(true);
    EXPECT_FLOAT_EQ(find("Bar")->GetComponent<Engine::Slider>()->Value(), 0.2f);
}

}  // namespace
}  // namespace Quorvel
