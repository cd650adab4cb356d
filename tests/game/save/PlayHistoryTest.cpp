/*
 * Exercises the play dates kept for each song and mode, and the helpers that read counts and best
 * values from them. A play starts out unarchived, is listed for upload and then flagged as saved,
 * after which it is no longer listed. Two ways of shrinking the history are covered: one thins out
 * plays by their position in the walk, the other drops the oldest archived ones above a limit. The
 * last tests read totals through a saved record or through a catalogue song, whose edition decides
 * which save is consulted.
 */
#include <gmock/gmock.h>

#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SavedDataUtils.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/songs/GameSong.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

// Whole days counted from a base of 20000 days after the epoch, so a small negative number such as
// -5 still gives a valid earlier date.
Engine::DateTime Day(int day) {
    return Engine::DateTime::UnixEpoch().AddDays(20000 + day);
}

std::shared_ptr<GameSongSavedData> Song(const std::string& id) {
    auto song = std::make_shared<GameSongSavedData>();
    song->id = id;
    return song;
}

class PlayHistoryTest : public Testing::BaseFixture {};

TEST_F(PlayHistoryTest, ListsUnarchivedPlaysInWalkOrderAndFlagsThem) {
    SaveSongs songs;
    const auto song = Song("song_a");
    // Feat is filled before Classic, and day 3 before day 2, so that the expected order below can
    // come neither from the order of filling the modes nor from sorting by date.
    song->SongDataByMode(GameModes::Feat)->AddPlayDate(Day(1));
    song->SongDataByMode(GameModes::Classic)->AddPlayDate(Day(3));
    song->SongDataByMode(GameModes::Classic)->AddPlayDate(Day(2));
    songs.buckets[2].songs.push_back(song);

    const std::vector<SongPlayedLongTermData> plays = songs.GenerateLongTermSaveData();
    ASSERT_EQ(plays.size(), 3u);
    // Classic is walked before Feat, and inside a mode the plays keep the order in which they were
    // added: day 3, then day 2.
    EXPECT_EQ(plays[0].mode, "Classic");
    EXPECT_EQ(plays[0].playedTimestamp, Day(3));
    EXPECT_EQ(plays[1].playedTimestamp, Day(2));
    EXPECT_EQ(plays[2].mode, "Feat");
    EXPECT_TRUE(songs.ShouldSavePlayedSongsOnline());

    // No song in this save has the id song_b, so nothing is flagged and the three plays still
    // wait.
    songs.FlagAsLongTermSaved({{"song_b", "Feat", Day(1)}});
    EXPECT_TRUE(songs.ShouldSavePlayedSongsOnline());
    // The generated list itself serves as the receipt: handing it back flags the plays it names.
    songs.FlagAsLongTermSaved(plays);
    EXPECT_FALSE(songs.ShouldSavePlayedSongsOnline());
    EXPECT_TRUE(songs.GenerateLongTermSaveData().empty());
}

TEST_F(PlayHistoryTest, PurgeRemovesThePlaysAtOddPositionsOfTheWalk) {
    SaveSongs songs;
    const auto a = Song("a");
    const auto b = Song("b");
    a->SongDataByMode(GameModes::Career)->AddPlayDate(Day(0));
    a->SongDataByMode(GameModes::Career)->AddPlayDate(Day(1));
    for (int day = 2; day < 5; ++day) {
        b->SongDataByMode(GameModes::Classic)->AddPlayDate(Day(day));
    }
    songs.buckets[0].songs.push_back(a);
    songs.buckets[4].songs.push_back(b);

    // The five plays are walked as days 0 and 1 of a, then days 2, 3 and 4 of b, at positions 0 to
    // 4. Positions 1 and 3 go, which are day 1 and day 3.
    songs.PurgePlayedSongs();

    EXPECT_TRUE(Logged("PurgePlayedSongs, 2 to purge"));
    EXPECT_EQ(a->SongDataByMode(GameModes::Career)->datesPlayed.size(), 1u);
    EXPECT_EQ(a->SongDataByMode(GameModes::Career)->datesPlayed[0].ToDateTime(), Day(0));
    const auto& left = b->SongDataByMode(GameModes::Classic)->datesPlayed;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].ToDateTime(), Day(2));
    EXPECT_EQ(left[1].ToDateTime(), Day(4));
}

TEST_F(PlayHistoryTest, ClearsThe201OldestArchivedPlaysOnlyAbove200) {
    struct Case {
        int archived;
        std::size_t left;
        int oldestLeft;
    };
    // At exactly 200 nothing happens. At 201 the block of 201 takes everything, and at 250 it
    // takes days 1 to 201, which leaves 49 plays starting with day 202.
    for (const Case test : {Case{200, 200, 1}, Case{201, 0, 0}, Case{250, 49, 202}}) {
        ZR2024::SaveSongs songs;
        auto song = std::make_shared<ZR2024::GameSongSavedData>();
        song->id = "x";
        GameSongSavedModeData& fest = *song->SongDataByMode(GameModes::Fest);
        // Newest first, so that the sort has work to do.
        for (int day = test.archived; day > 0; --day) {
            fest.AddPlayDate(Day(day));
            // The saved flags run parallel to the play dates, so the last flag belongs to the play
            // added just before. Without it the play would not count as archived.
            fest.datesSaved.back() = true;
        }
        // Older than all the others but not archived, so it must survive the clearing in each
        // case.
        song->SongDataByMode(GameModes::Career)->AddPlayDate(Day(-5));
        songs.savedSongs.push_back(song);

        songs.ClearOldPlays();

        EXPECT_EQ(fest.datesPlayed.size(), test.left) << test.archived;
        // With no plays left there is no last element, and calling back() on an empty vector is
        // undefined.
        if (test.left > 0) {
            // The plays were added newest first and the remaining ones keep that order, so the
            // oldest stands at the end.
            EXPECT_EQ(fest.datesPlayed.back().ToDateTime(), Day(test.oldestLeft)) << test.archived;
        }
        EXPECT_EQ(song->SongDataByMode(GameModes::Career)->datesPlayed.size(), 1u);
    }
}

TEST_F(PlayHistoryTest, ReadsPlaysAndBestValuesByMode) {
    const auto song = Song("a");
    song->SongDataByMode(GameModes::Classic)->numPlayed = 2;
    song->SongDataByMode(GameModes::Classic)->maxScore = 9100;
    song->SongDataByMode(GameModes::Classic)->bestPercent = 0.9f;
    song->SongDataByMode(GameModes::Fest)->numPlayed = 3;
    song->SongDataByMode(GameModes::Fest)->maxMedal = 4;

    // For play counts, Any adds the modes up: 2 from Classic and 3 from Fest.
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(song.get(), GameModes::Any), 5);
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(song.get(), GameModes::Fest), 3);
    EXPECT_EQ(SavedDataUtils::GetBestScoreForSong(song.get(), GameModes::Any), 9100);
    // Medals are not combined in this way: the 4 medals of Fest do not show up under Any.
    EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(song.get(), GameModes::Any), 0);
    EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(song.get(), GameModes::Fest), 4);
    EXPECT_EQ(SavedDataUtils::GetPercentScoreForSong(song.get(), GameModes::Any), 0.9f);
    // A typed null pointer selects the version for saved records, since the same function is also
    // called with catalogue songs; it reads as zero plays.
    GameSongSavedData* none = nullptr;
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(none, GameModes::Any), 0);
    EXPECT_EQ(SavedDataUtils::GetPercentScoreForSong(none, GameModes::Classic), 0.0f);
}

TEST_F(PlayHistoryTest, ACatalogueSongIsReadThroughItsRecordOfEitherEditionWithoutMakingOne) {
    const auto saved = GameSongSavedData::Create("glass_parade");
    saved->SongDataByMode(GameModes::Classic)->numPlayed = 2;
    saved->SongDataByMode(GameModes::Classic)->maxScore = 8800;
    saved->SongDataByMode(GameModes::Classic)->maxMedal = 3;
    saved->SongDataByMode(GameModes::Classic)->bestPercent = 0.88f;
    // The same id gets a record in the 2024 save as well, with other numbers, so a read from the
    // wrong save would show.
    const auto saved2024 = ZR2024::GameSongSavedData::Create("glass_parade");
    saved2024->SongDataByMode(GameModes::Feat)->numPlayed = 4;
    saved2024->SongDataByMode(GameModes::Feat)->bestPercent = 0.5f;

    // The scope covers the creation of the song and is closed again before the reads below, so the
    // song itself has to carry its edition.
    const auto song = [](Engine::Edition edition, const std::string& id) {
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> made = Engine::DataAsset::CreateInstance<GameSong>();
        made->SetId(id);
        return made;
    };
    const Engine::Ref<GameSong> known = song(Engine::Edition::ZR2025, "glass_parade");
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(known.Get(), GameModes::Any), 2);
    EXPECT_EQ(SavedDataUtils::GetBestScoreForSong(known.Get(), GameModes::Any), 8800);
    EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(known.Get(), GameModes::Classic), 3);
    EXPECT_EQ(SavedDataUtils::GetBestPercentForSong(known.Get(), GameModes::Any), 0.88f);
    const Engine::Ref<GameSong> known2024 = song(Engine::Edition::ZR2024, "glass_parade");
    // Yields the 4 plays of the 2024 record and not the 2 of the other save.
    EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(known2024.Get(), GameModes::Any), 4);
    EXPECT_EQ(SavedDataUtils::GetBestPercentForSong(known2024.Get(), GameModes::Feat), 0.5f);

    // No record exists for this id in either save, so each value has to come back as zero.
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        const Engine::Ref<GameSong> unsung = song(edition, "slow_tide");
        EXPECT_EQ(SavedDataUtils::GetNumPlayedForSong(unsung.Get(), GameModes::Any), 0);
        EXPECT_EQ(SavedDataUtils::GetBestScoreForSong(unsung.Get(), GameModes::Classic), 0);
        EXPECT_EQ(SavedDataUtils::GetBestNbMedalsForSong(unsung.Get(), GameModes::Classic), 0);
        EXPECT_EQ(SavedDataUtils::GetBestPercentForSong(unsung.Get(), GameModes::Classic), 0.0f);
    }
    EXPECT_EQ(SavedDataUtils::GetBestPercentForSong(static_cast<GameSong*>(nullptr), GameModes::Classic), 0.0f);
    EXPECT_EQ(CurrentSave().saveSongs.Find("slow_tide"), nullptr) << "reading makes no record";
    // The one entry is glass_parade, created at the top of this test.
    EXPECT_EQ(ZR2024::CurrentSave().saveSongs.savedSongs.size(), 1u);
}

}  // namespace
}  // namespace Quorvel
