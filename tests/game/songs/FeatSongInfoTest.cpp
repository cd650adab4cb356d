/*
 * Checks how the per-edition feat settings are looked up, written and compared. The tests find a
 * record through a bare song that has little more than an id, then read it as a value copy or
 * change it through the database or the song. Seeds sit behind a shared pointer, so a copy taken
 * earlier still sees later seed writes, and several expectations depend on that.
 */
#include <gtest/gtest.h>

#include "game/songs/GameSong.h"
#include "game/songs/feat/FeatSongInfoDatabase.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class FeatSongInfos : public Testing::EngineFixture {
protected:
    Engine::Ref<GameSong> Song(const std::string& id, Engine::Edition edition = Engine::Edition::ZR2025) {
        // The scope has to be open while the instance is created, because that is how the song
        // gets its edition.
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        return song;
    }
};

TEST_F(FeatSongInfos, TheContentListsSettingsAndUnlistedSongsGetDefaults) {
    FeatSongInfoDatabase* database = FeatSongInfoDatabase::Instance(Engine::Edition::ZR2025);
    ASSERT_NE(database, nullptr);
    const FeatSongInfo& listed = database->GetSongInfo(*Song("neon_harbour"));
    EXPECT_FALSE(listed.canSwapVoices);
    EXPECT_EQ(listed.GetSeedForPlayersAmount(3), 7);

    Engine::Ref<GameSong> unlisted = Song("someone_new");
    const FeatSongInfo first = database->GetSongInfo(*unlisted);
    EXPECT_TRUE(first.canSwapVoices);
    EXPECT_EQ(*first.seeds, (std::vector<std::int32_t>{0, 0, 0}));
    const FeatSongInfo second = database->GetSongInfo(*unlisted);
    // Compares the pointers, not the numbers: both lookups must hand out one and the same seed
    // vector.
    EXPECT_EQ(second.seeds, first.seeds);
}

TEST_F(FeatSongInfos, SeedsAreWrittenOnlyForTwoToFourPlayersAndSharedBetweenCopies) {
    FeatSongInfoDatabase* database = FeatSongInfoDatabase::Instance(Engine::Edition::ZR2025);
    ASSERT_NE(database, nullptr);
    Engine::Ref<GameSong> song = Song("velvet_static");
    const FeatSongInfo copy = database->GetSongInfo(*song);
    // The slot is the player count minus two, so 4 players write slot 2, while 1 and 5 have no
    // slot and change nothing.
    database->SetSongSeed(*song, 1, 9);
    database->SetSongSeed(*song, 5, 9);
    database->SetSongSeed(*song, 4, 11);
    EXPECT_EQ(*copy.seeds, (std::vector<std::int32_t>{0, 0, 11}));
    database->SetCanSwapVoices(*song, false);
    EXPECT_FALSE(database->GetSongInfo(*song).canSwapVoices);

    // A record stored for a song keeps the song's id as key, whatever it names itself.
    database->SetSongInfo(*song, FeatSongInfo("other", true, std::make_shared<std::vector<std::int32_t>>(2, 5)));
    EXPECT_EQ(database->GetSongInfo(*song).songId, "other");
    // The stored vector has two entries, for two and three players. Four players need a third, so
    // the read gives 0, and the write below has to make room for it.
    EXPECT_EQ(database->GetSongInfo(*song).GetSeedForPlayersAmount(4), 0);
    database->SetSongSeed(*song, 4, 3);
    EXPECT_EQ(database->GetSongInfo(*song).GetSeedForPlayersAmount(4), 3);
}

TEST_F(FeatSongInfos, RecordsCompareByValue) {
    const FeatSongInfo a("x", true, std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    const FeatSongInfo b("x", true, std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    // The extra 0 reads the same as a missing seed, yet the records differ because the length
    // counts too.
    const FeatSongInfo c("x", true, std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 0}));
    const FeatSongInfo empty("x", false, std::make_shared<std::vector<std::int32_t>>());
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    EXPECT_TRUE(empty.CompareSeeds(std::make_shared<std::vector<std::int32_t>>()));
    EXPECT_EQ(a.GetSeedForPlayersAmount(1), 0);
}

TEST_F(FeatSongInfos, The2024SongReachesItsEditionsSettings) {
    Engine::Ref<GameSong> song = Song("paper_comets", Engine::Edition::ZR2024);
    song->SetFeatDistributionSeed(2, 4);
    song->SetCanSwapVoices(false);
    ASSERT_NE(song->GetFeatSongInfo(), nullptr);
    EXPECT_EQ(song->GetFeatSongInfo()->GetSeedForPlayersAmount(2), 4);
    EXPECT_FALSE(song->GetFeatSongInfo()->canSwapVoices);
    // Each edition keeps its own settings.
    EXPECT_TRUE(
        FeatSongInfoDatabase::Instance(Engine::Edition::ZR2025)->GetSongInfo(*Song("paper_comets")).canSwapVoices);
}

}  // namespace
}  // namespace Quorvel
