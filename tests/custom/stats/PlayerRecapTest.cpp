/*
 * Checks the 2025 recap mostly through its own functions: how the favourite mastery is chosen,
 * what is computed from the saved plays, and how a duration is written. Mastery and Song fill the
 * season fixture's rewards, the current save and a catalogue registered for the edition, and Recap
 * builds a bare component whose methods the tests then call. The helpers open no edition scope, so
 * each test opens one before using them. One test builds a small layout instead, to see which
 * groups RenderData shows.
 */
#include <gmock/gmock.h>

#include "engine/content/Asset.h"
#include "game/recap/PlayerRecapScreen.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SharedRecords.h"
#include "game/songs/GameSongDatabase.h"
#include "tests/game/seasongauges/SeasonFixture.h"

namespace Quorvel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;

/// A 2025 save with mode masteries and song results, read by a recap that has no owner screen.
class PlayerRecapTest : public Testing::SeasonFixture {
protected:
    PlayerRecapTest() {
        database = Engine::DataAsset::CreateInstance<GameSongDatabase>();
        GameSongDatabase::SetInstance(Engine::Edition::ZR2025, database.Get());
    }

    // Unregisters the catalogue while the database member still holds it, as members go after this
    // body has run.
    ~PlayerRecapTest() override { GameSongDatabase::SetInstance(Engine::Edition::ZR2025, nullptr); }

    /// A catalogue song; `plays` and `scores` are per mode (Career, Classic, Feat, Fest), none for an unsaved song.
    Engine::Ref<GameSong> Song(const std::string& id, const std::string& artist, std::vector<int> plays,
                               std::vector<int> scores = {}, GameSong::Genre genre = GameSong::Genre::Pop) {
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->Title = "Title " + id;
        song->Artist = artist;
        song->Genre_ = genre;
        database->Songs().push_back(song);
        // An empty list means no save record. A list of four zeros is not empty, so such a song is
        // saved with zero plays.
        if (plays.empty()) {
            return song;
        }
        auto saved = std::make_shared<GameSongSavedData>();
        saved->id = id;
        // The four entries must exist before the loop indexes them.
        saved->modes.resize(4);
        for (std::size_t mode = 0; mode < 4; ++mode) {
            saved->modes[mode].numPlayed = mode < plays.size() ? plays[mode] : 0;
            saved->modes[mode].maxScore = mode < scores.size() ? scores[mode] : 0;
            // A score above 0 brings medal 2, which the recap reports as 1.
            saved->modes[mode].maxMedal = mode < scores.size() && scores[mode] > 0 ? 2 : 0;
        }
        CurrentSave().saveSongs.Add(saved);
        return song;
    }

    /// A mastery with thresholds every 100 from level 0, saved at a level and progress.
    void Mastery(std::int32_t id, MasteryCategory category, std::int32_t sub, int level, float progress) {
        auto mastery = std::make_shared<Quorvel::Mastery>();
        mastery->SetID(id);
        mastery->category = category;
        mastery->subCategory = sub;
        for (int step = 1; step <= 10; ++step) {
            // The thresholds are running totals, 100 to 1000, so progress counts from the start
            // and not from the current level: 320 at level 3 is 20 past the threshold of 300.
            mastery->levelSteps.push_back({step * 100, 0});
        }
        rewards->Masteries->items.push_back(mastery);
        // Init runs again over the whole list for each mastery added, and the level and progress
        // are written after it. Masteries added earlier must keep their saved values through this
        // call, or the tie check in the first test would fail.
        rewards->Masteries->Init();
        mastery->SavedData()->level = level;
        mastery->SavedData()->progress = progress;
    }

    Engine::Ref<PlayerRecapScreen> Recap() {
        // No fields are set, so a test that needs one, such as dateTerm, assigns it afterwards.
        Build("name: Recap\nQuorvel.PlayerRecapScreen: {}");
        return Find("Recap")->GetComponent<PlayerRecapScreen>();
    }

    Engine::Ref<GameSongDatabase> database;
};

TEST_F(PlayerRecapTest, TheFavouriteIsTheHighestLevelThenTheFullerBarAndNeverAnUntouchedMastery) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Mastery(1, MasteryCategory::Mode, 1, 1, 0.0f);  // level 1 without progress never counts
    // With no mastery that counts, chosen is null, so callers must check it before reading an ID.
    EXPECT_EQ(PlayerRecapScreen::ChooseMastery(MasteryCategory::Mode).chosen, nullptr);

    Mastery(2, MasteryCategory::Mode, 1, 3, 320.0f);
    Mastery(3, MasteryCategory::Mode, 2, 3, 350.0f);
    // Both are at level 3, and 350 is further towards 400 than 320.
    EXPECT_EQ(PlayerRecapScreen::ChooseMastery(MasteryCategory::Mode).chosen->ID(), 3);
    Mastery(4, MasteryCategory::Mode, 3, 3, 350.0f);  // a tie keeps the earlier one
    EXPECT_EQ(PlayerRecapScreen::ChooseMastery(MasteryCategory::Mode).chosen->ID(), 3);
}

TEST_F(PlayerRecapTest, ArtistsSongsAndBestScoresComeFromThePlaysOfTheSave) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const auto a1 = Song("a1", "A", {0, 2, 0, 0}, {0, 900});
    const auto b1 = Song("b1", "B", {0, 7, 0, 0}, {0, 950});
    const auto a2 = Song("a2", "A", {1, 2, 0, 0}, {0, 700});
    // Four zeros give c1 a save record without plays, so it is missing from the artists but
    // present among the best songs.
    const auto c1 = Song("c1", "C", {0, 0, 0, 0});
    const auto d1 = Song("d1", "D", {0, 7, 0, 0}, {0, 980}, GameSong::Genre::Rock);
    Song("unsaved", "E", {});

    const Engine::Ref<PlayerRecapScreen> recap = Recap();
    // The mode is passed in, so no mastery has to be saved. It selects the scores for bestSongs,
    // while artist counts add up the modes: A has 2 from a1 and 1 + 2 from a2, which makes 5.
    const PlayerRecapScreen::AboutMeData data = recap->ProcessPlayerRecapData(Theme::Love, GameModes::Classic);
    // Equal counts come out in either order; C, never played, is not listed.
    EXPECT_THAT(data.favoriteArtists, AnyOf(ElementsAre(Pair("B", 7), Pair("D", 7), Pair("A", 5)),
                                            ElementsAre(Pair("D", 7), Pair("B", 7), Pair("A", 5))));
    ASSERT_EQ(data.bestSongs.size(), 5U);  // a saved song never played in the mode still counts
    // Classic scores in falling order are 980 (d1), 950 (b1), 900 (a1), 700 (a2) and 0 (c1); the
    // song without a record is left out.
    EXPECT_EQ(std::get<0>(data.bestSongs[0]), d1);
    EXPECT_EQ(std::get<0>(data.bestSongs[1]), b1);
    EXPECT_EQ(std::get<0>(data.bestSongs[2]), a1);
    EXPECT_EQ(std::get<2>(data.bestSongs[0]), 1);   // medal count - 1
    EXPECT_EQ(std::get<2>(data.bestSongs[4]), -1);  // c1: no medal
    EXPECT_EQ(std::get<0>(data.bestSongs[4]), c1);
    // b1 and d1 both have 7 plays; b1 is Pop and d1 is Rock.
    EXPECT_EQ(data.favoriteSong.first, b1);  // equal plays: the first in genre order
    EXPECT_EQ(data.favoriteSong.second, 7);
    EXPECT_EQ(recap->GetMostPlayedSong(), b1);  // equal plays: the first in catalogue order
    (void)a2;
}

TEST_F(PlayerRecapTest, WithoutAFavouriteModeOnlyTheUndefinedGroupsShow) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // The save holds real plays, so the empty artist text shows that they are held back while no
    // favourite mode exists.
    Song("a1", "A", {0, 2, 0, 0}, {0, 900});
    // Undefined starts at alpha 0, so reading 1 afterwards shows that RenderData raised it.
    Build(R"(
name: Recap
CanvasGroup: {}
children:
  - {name: Undefined, CanvasGroup: {alpha: 0}}
  - {name: Song, CanvasGroup: {}}
  - {name: Artist, Text: {}}
Quorvel.PlayerRecapScreen:
  undefinedGroups: [~Undefined]
  songDefined: ~Song
  artistsTexts: [~Artist]
)");
    const Engine::Ref<PlayerRecapScreen> recap = Find("Recap")->GetComponent<PlayerRecapScreen>();
    // Called directly, so the result does not depend on a screen opening the recap.
    recap->RenderData();
    EXPECT_EQ(Find("Undefined")->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(Find("Song")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(Label("Artist"), "");
}

TEST_F(PlayerRecapTest, ADurationIsWholeDaysHoursAndMinutes) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const Engine::Ref<PlayerRecapScreen> recap = Recap();
    recap->dateTerm = Term("Stats/Duration", Engine::Edition::ZR2025);
    // The input is in seconds: 90061.9 is 86400 + 3600 + 60 + 1.9, and the remaining 1.9 seconds
    // are dropped.
    EXPECT_EQ(recap->FloatToDuration(90061.9f), "1 d 1 h 1 min");
}

}  // namespace
}  // namespace Quorvel
