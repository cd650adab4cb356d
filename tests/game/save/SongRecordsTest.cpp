/*
 * Checks the records kept for each song: which bucket a new song goes to, how plays are counted
 * and dated, and how incomplete text is brought into shape. A record has one entry for each of
 * four modes, and every entry keeps two parallel lists, the play dates and a saved flag for each
 * date, whose lengths must agree. Play dates are stored as whole UTC seconds, so plays in
 * different modes can share a time. Some cases build records directly, while those that use Create
 * work on the shared current save.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

class SongRecords : public Testing::BaseFixture {};

// Counts from a fixed day, so results do not depend on the clock and only the time of day varies
// between calls.
Engine::DateTime Utc(int hour, int minute, int second) {
    return Engine::DateTime::UnixEpoch().AddDays(20000).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

TEST_F(SongRecords, ANewSongGoesToTheFirstSmallestBucket) {
    struct Case {
        std::array<int, 5> sizes;
        std::size_t bucket;
    };
    // In the first case the smallest size, 1, occurs at indexes 1 and 2, and the lower index wins.
    // Equal sizes give bucket 0, and a lone empty bucket is chosen even when it is last.
    for (const Case& test : {Case{{3, 1, 1, 2, 5}, 1}, Case{{2, 2, 2, 2, 2}, 0}, Case{{1, 1, 1, 1, 0}, 4}}) {
        SaveSongs songs;
        for (std::size_t bucket = 0; bucket < 5; ++bucket) {
            // Growing the lists this way fills them with null pointers, so Add has to choose by
            // size without looking into the entries.
            songs.buckets[bucket].songs.resize(static_cast<std::size_t>(test.sizes[bucket]));
        }
        songs.Add(std::make_shared<GameSongSavedData>());
        EXPECT_EQ(songs.buckets[test.bucket].songs.size(), static_cast<std::size_t>(test.sizes[test.bucket]) + 1)
            << test.bucket;
    }
}

TEST_F(SongRecords, FindSearchesTheBucketsInOrderAndMakesNothing) {
    auto& save = CurrentSave();
    const auto first = GameSongSavedData::Create("song_a");
    const auto other = std::make_shared<GameSongSavedData>();
    other->id = "song_a";
    // A second record with the same id in a later bucket. The created one went to bucket 0, as all
    // buckets were empty, so Find must return that one.
    save.saveSongs.buckets[3].songs.push_back(other);

    EXPECT_EQ(save.saveSongs.Find("song_a"), first);
    // Ids are compared with regard to case. A miss gives null and adds no record, which the
    // unchanged size of bucket 0 confirms.
    EXPECT_EQ(save.saveSongs.Find("SONG_A"), nullptr);
    EXPECT_EQ(save.saveSongs.buckets[0].songs.size(), 1u);
    EXPECT_EQ(Engine::Json::ToJson(*first),
              R"({"id":"song_a","nw":true,"d":[{"mo":0,"l":0,"p":0,"d":[],"ds":[],"s":0,"r":0,"m":0,"bp":0.0},)"
              R"({"mo":1,"l":0,"p":0,"d":[],"ds":[],"s":0,"r":0,"m":0,"bp":0.0},)"
              R"({"mo":2,"l":0,"p":0,"d":[],"ds":[],"s":0,"r":0,"m":0,"bp":0.0},)"
              R"({"mo":3,"l":0,"p":0,"d":[],"ds":[],"s":0,"r":0,"m":0,"bp":0.0}]})");
}

TEST_F(SongRecords, CountsPlaysByMode) {
    GameSongSavedData festOnly;
    // Plays in Fest alone count for Any, but satisfy neither PlayedOnceKaraokeHub nor
    // LaunchedOnce.
    festOnly.SongDataByMode(GameModes::Fest)->numPlayed = 2;
    GameSongSavedData classic;
    classic.SongDataByMode(GameModes::Classic)->numPlayed = 1;
    classic.SongDataByMode(GameModes::Career)->numPlayed = 3;

    EXPECT_TRUE(festOnly.PlayedOnce(GameModes::Any));
    EXPECT_FALSE(festOnly.PlayedOnceKaraokeHub());
    EXPECT_FALSE(festOnly.LaunchedOnce());
    EXPECT_TRUE(classic.PlayedOnce(GameModes::Any));
    EXPECT_TRUE(classic.PlayedOnceKaraokeHub());
    EXPECT_FALSE(classic.PlayedOnce(GameModes::Feat));
    EXPECT_EQ(classic.TotalNumPlayed(), 4);
    // A tampered save's counts stop at the largest total rather than turning negative.
    classic.SongDataByMode(GameModes::Feat)->numPlayed = INT32_MAX;
    EXPECT_EQ(classic.TotalNumPlayed(), INT32_MAX);
    // Any is a filter for queries and has no entry of its own, so this lookup gives null and its
    // result must not be used unchecked.
    EXPECT_EQ(classic.SongDataByMode(GameModes::Any), nullptr);
}

TEST_F(SongRecords, FindsFlagsAndRemovesPlaysBySecond) {
    GameSongSavedData song;
    EXPECT_FALSE(song.ShouldSaveOnline());
    song.SongDataByMode(GameModes::Feat)->AddPlayDate(Utc(10, 0, 0));
    song.SongDataByMode(GameModes::Classic)->AddPlayDate(Utc(9, 0, 0));
    // The 400 milliseconds are dropped on storing, so this play and the one in Feat both lie at
    // 10:00:00.
    song.SongDataByMode(GameModes::Classic)->AddPlayDate(Utc(10, 0, 0).AddMilliseconds(400));

    // Feat received its play first, yet Classic is found: the order of the modes decides, not the
    // order of adding. The index is 1 because the 09:00 play comes before it.
    const std::optional<SavedPlay> play = song.RetrievePlayDate(Utc(10, 0, 0));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->mode->mode, GameModes::Classic);
    EXPECT_EQ(play->index, 1u);
    // The time asked for is not cut to seconds, so a lookup with a fraction matches nothing.
    EXPECT_FALSE(song.RetrievePlayDate(Utc(10, 0, 0).AddMilliseconds(400)));

    song.FlagAsLongTermSaved(Utc(10, 0, 0));
    song.FlagAsLongTermSaved(Utc(9, 0, 0));
    EXPECT_TRUE(song.ShouldSaveOnline());
    // Flagging the same second again reaches the Classic play once more, never the one in Feat.
    // That play stays unsaved, so ShouldSaveOnline holds until its flag is set directly.
    song.FlagAsLongTermSaved(Utc(10, 0, 0));
    EXPECT_TRUE(song.ShouldSaveOnline());
    song.SongDataByMode(GameModes::Feat)->datesSaved[0] = true;
    EXPECT_FALSE(song.ShouldSaveOnline());

    // Removing a play takes its date and its flag together. The 23:00 time matches nothing and
    // index 5 is past the end, so both of those calls change nothing and the 10:00 play remains
    // with its flag.
    song.RemovePlay(JsonDateTime::From(Utc(9, 0, 0)));
    song.RemovePlay(JsonDateTime::From(Utc(23, 0, 0)));
    song.SongDataByMode(GameModes::Classic)->RemovePlayDate(5);
    const GameSongSavedModeData& classic = *song.SongDataByMode(GameModes::Classic);
    EXPECT_EQ(classic.datesPlayed.size(), 1u);
    EXPECT_EQ(classic.datesSaved, std::vector<bool>{true});
}

TEST_F(SongRecords, RepairsASongTextThatBreaksItsShape) {
    // The first mode has two dates and one flag, the second has flags without dates, and two modes
    // are absent. The dates decide: missing flags become false, surplus flags go, and the modes
    // are filled up to four.
    const auto song = Engine::Json::FromJson<GameSongSavedData>(
        R"({"id":"s","d":[{"mo":0,"d":[{"value":10},{"value":20}],"ds":[true]},{"mo":1,"d":[],"ds":[true,true]}]})");

    ASSERT_EQ(song.modes.size(), 4u);
    EXPECT_EQ(song.modes[3].mode, GameModes::Fest);
    EXPECT_EQ(song.modes[0].datesSaved, (std::vector<bool>{true, false}));
    EXPECT_TRUE(song.modes[1].datesSaved.empty());
}

TEST_F(SongRecords, APlayTimeKeepsWholeUtcSeconds) {
    const Engine::DateTime utc = Utc(8, 30, 15).AddMilliseconds(999);
    // The fraction is cut, not rounded: 08:30:15.999 stays at second 15.
    EXPECT_EQ(JsonDateTime::From(utc).value, Utc(8, 30, 15).ToUnixSeconds());
    EXPECT_EQ(JsonDateTime::From(utc).ToDateTime(), Utc(8, 30, 15));
    EXPECT_EQ(JsonDateTime::From(utc.ToLocalTime()).value, JsonDateTime::From(utc).value);
}

TEST_F(SongRecords, The2024LineKeepsOneListWithoutANewMark) {
    ZR2024::SetCurrentSave(std::make_shared<ZR2024::SaveGlobals>());
    // An entry made beforehand lets the check on back() show that Create appends to the list.
    ZR2024::CurrentSave().saveSongs.savedSongs.push_back(std::make_shared<ZR2024::GameSongSavedData>());
    const auto song = ZR2024::GameSongSavedData::Create("song_b");

    EXPECT_EQ(ZR2024::CurrentSave().saveSongs.savedSongs.back(), song);
    const Engine::Node text = Engine::Json::ToNode(*song);
    EXPECT_EQ(text.Members().size(), 2u);
    EXPECT_EQ(text["data"].Items().size(), 4u);
    EXPECT_EQ(text["data"].Items()[2]["mo"].AsInt64(), 2);
}

}  // namespace
}  // namespace Quorvel
