/*
 * Exercises the song import and the catalogue queries for both editions. Most tests build a
 * SKUConfig by hand, let ReadSongs append its songs to a vector, often the catalogue's own, and
 * then query the result. Medals, plays and favourites come from the current save and are matched
 * by song id, so a test must create its records under the ids it imported. Other tests take the
 * catalogue from packaged content or have the packs fill it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Assets.h"
#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/SingableImporter.h"
#include "online/packs/DLCManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using MultiplayerShared::SKUConfig;
using MultiplayerShared::Song;

// Builds an entry whose fields all parse, so that a test changes just the one it is about. The
// title is made from the member because the parameter has already been moved from.
std::shared_ptr<Song> Entry(std::string id, std::string theme = {}, std::string difficulty = "Easy") {
    auto song = std::make_shared<Song>();
    song->id = std::move(id);
    song->artist = "The Lanterns";
    song->title = "Title of " + song->id;
    song->year = 1987;
    song->difficulty = std::move(difficulty);
    song->genre = "Rock";
    song->gender = "Both";
    song->theme = std::move(theme);
    return song;
}

class SongCatalogue : public Testing::EngineFixture {
protected:
    // Registers the new database as the edition's instance, so code that asks for the instance
    // works on this one. SetInstance gets a bare pointer; a test holds on to the returned Ref for
    // as long as it uses the catalogue.
    Engine::Ref<GameSongDatabase> Catalogue(Engine::Edition edition) {
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSongDatabase> database = Engine::DataAsset::CreateInstance<GameSongDatabase>();
        GameSongDatabase::SetInstance(edition, database.Get());
        return database;
    }

    /// A 2025 record of the current save with medals and plays in one mode.
    static std::shared_ptr<GameSongSavedData> Played(const std::string& id, GameModes mode, int medals, int plays) {
        // Create also files the record in the current save, which is why callers may drop the
        // result and still see its figures through the catalogue. It must therefore run after any
        // change of the current save.
        std::shared_ptr<GameSongSavedData> saved = GameSongSavedData::Create(id);
        saved->SongDataByMode(mode)->maxMedal = medals;
        saved->SongDataByMode(mode)->numPlayed = plays;
        return saved;
    }
};

TEST_F(SongCatalogue, ImportsFieldsAndThemesAsEachEditionReadsThem) {
    struct Case {
        Engine::Edition edition;
        std::string theme;
        std::vector<std::int32_t> themes;
    };
    // In 2025 the result follows the theme values, not the text: Love is 0 and Party is 2, so
    // "Party, Love" gives 0, 2. A repeated name counts once and lower case matches nothing. In
    // 2024 the text is split at spaces, and order and repeats are kept, so "Sad Love Sad" gives 2,
    // 1, 2.
    const std::vector<Case> cases = {
        {Engine::Edition::ZR2025, "Party, Love", {0, 2}},
        {Engine::Edition::ZR2025, "Deep Love", {0, 1}},
        {Engine::Edition::ZR2025, "deep", {}},
        {Engine::Edition::ZR2025, "Count Love Love", {0, 3}},
        {Engine::Edition::ZR2024, "Sad Love Sad", {2, 1, 2}},
        {Engine::Edition::ZR2024, "Kids  Meme", {5, 6}},
    };
    AllowErrors("theme does not exist in this version of the game");
    for (const Case& test : cases) {
        SKUConfig list;
        list.songs = {Entry("neon_harbour", test.theme)};
        // These two flags arrive as text: "COOP" is read as true and the empty string as false.
        list.songs[0]->coopfriendly = "COOP";
        list.songs[0]->timeless = "";
        std::vector<Engine::Ref<GameSong>> songs;
        // The first flag ends up in Sub and the second drops blacklisted songs. The edition is
        // passed in because no edition scope is open here.
        SingableImporter::ReadSongs(list, songs, true, false, test.edition);
        ASSERT_EQ(songs.size(), 1U);
        EXPECT_EQ(songs[0]->ThemeValues(), test.themes) << test.theme;
        EXPECT_EQ(songs[0]->GetEdition(), test.edition);
        EXPECT_EQ(songs[0]->Difficulty_, GameSong::Difficulty::Easy);
        EXPECT_EQ(songs[0]->Gender_, GameSong::Gender::Both);
        EXPECT_EQ(songs[0]->Decade(), 1980);
        EXPECT_TRUE(songs[0]->CoopFriendly);
        EXPECT_FALSE(songs[0]->Timeless);
        EXPECT_TRUE(songs[0]->Sub);
    }
    // The empty piece between two spaces is one unknown theme.
    EXPECT_TRUE(Logged("[ReadSongs] :  theme does not exist in this version of the game : neon_harbour"));
}

TEST_F(SongCatalogue, AnUnknownDifficultyIsLoggedIn2025AndEndsThe2024Import) {
    SKUConfig list;
    // One unknown name, one number and one plain name. In 2025 the unknown name leaves the song at
    // VeryEasy and the import goes on, while "3" is taken as the enum value Hard.
    list.songs = {Entry("neon_harbour", "", "Impossible"), Entry("paper_comets", "", "3"), Entry("slow_tide")};
    ExpectError("[SingableImporter.ReadSongs] Cannot parse Difficulty of song : neon_harbour");
    std::vector<Engine::Ref<GameSong>> current;
    SingableImporter::ReadSongs(list, current, false, false, Engine::Edition::ZR2025);
    ASSERT_EQ(current.size(), 3U);
    EXPECT_EQ(current[0]->Difficulty_, GameSong::Difficulty::VeryEasy);
    EXPECT_EQ(current[1]->Difficulty_, GameSong::Difficulty::Hard);

    // Puts the bad entry last, so the 2024 import has already added two songs when it throws. They
    // stay in the vector, which shows that a failed import is not rolled back.
    std::swap(list.songs[0], list.songs[2]);
    std::vector<Engine::Ref<GameSong>> older;
    EXPECT_THROW(SingableImporter::ReadSongs(list, older, false, false, Engine::Edition::ZR2024),
                 std::invalid_argument);
    ASSERT_EQ(older.size(), 2U);
    EXPECT_EQ(older[0]->SongId(), "slow_tide");
}

TEST_F(SongCatalogue, KeepsTheFirstSongOfAnIdAndFiltersBlacklistedOnesOnlyWhenAsked) {
    SKUConfig first;
    first.songs = {Entry("neon_harbour")};
    SKUConfig second;
    second.songs = {Entry("neon_harbour"), Entry("velvet_static")};
    second.songs[0]->artist = "Someone Else";
    second.songs[1]->showtime_blacklist = true;
    std::vector<Engine::Ref<GameSong>> songs;
    SingableImporter::ReadSongs(first, songs, false, true, Engine::Edition::ZR2025);
    // The repeated neon_harbour comes with another artist and with Sub set, so the checks below
    // would notice if it replaced or altered the first one. The blacklisted velvet_static is
    // dropped because the filter is on.
    SingableImporter::ReadSongs(second, songs, true, true, Engine::Edition::ZR2025);
    ASSERT_EQ(songs.size(), 1U);
    EXPECT_EQ(songs[0]->Artist, "The Lanterns");
    EXPECT_FALSE(songs[0]->Sub);
    // With the filter off the same list adds velvet_static, and neon_harbour is still skipped as a
    // duplicate.
    SingableImporter::ReadSongs(second, songs, true, false, Engine::Edition::ZR2025);
    ASSERT_EQ(songs.size(), 2U);
    EXPECT_EQ(songs[1]->SongId(), "velvet_static");
}

TEST_F(SongCatalogue, LooksSongsUpByIdAndCountsListedIds) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    SKUConfig list;
    list.songs = {Entry("neon_harbour"), Entry("paper_comets")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), false, false, Engine::Edition::ZR2025);
    catalogue->Songs()[1]->Uid = 42;
    EXPECT_EQ(catalogue->GetSongById("paper_comets"), catalogue->Songs()[1]);
    // Ids are compared with case, and an empty or absent id finds nothing.
    EXPECT_EQ(catalogue->GetSongById("Paper_Comets"), nullptr);
    EXPECT_EQ(catalogue->GetSongById(std::string()), nullptr);
    EXPECT_EQ(catalogue->GetSongById(std::nullopt), nullptr);
    EXPECT_EQ(catalogue->GetSongByUid(42), catalogue->Songs()[1]);
    // The repeated id counts twice, so the result is the number of matching list entries, not of
    // distinct songs. A null list counts as an empty one.
    const std::vector<std::string> ids = {"paper_comets", "nothing", "paper_comets"};
    EXPECT_EQ(catalogue->GetExistingCount(&ids), 2);
    EXPECT_TRUE(catalogue->ContainsAny(&ids));
    EXPECT_EQ(catalogue->GetExistingCount(nullptr), 0);
    EXPECT_FALSE(catalogue->ContainsAny(nullptr));
}

TEST_F(SongCatalogue, StatisticsCountClassicAndFeatMedalsAndAnEmptyCatalogueProgressesNothing) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    // Asked before any song is added: the maximum is then zero, and the ratio must come out as 0
    // instead of a division by zero. With no plays the favourite falls back to Party.
    EXPECT_EQ(catalogue->Progression(GameModes::Classic), 0.0f);
    EXPECT_EQ(catalogue->Progression(GameModes::Any), 0.0f);
    EXPECT_EQ(catalogue->GetFavoriteTheme(GameModes::Classic), static_cast<int>(Theme::Party));

    SKUConfig list;
    list.songs = {Entry("neon_harbour", "Love"), Entry("paper_comets", "Deep Love"), Entry("slow_tide", "Deep")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), false, false, Engine::Edition::ZR2025);
    // paper_comets has both themes but no plays, so Love gets its two plays from neon_harbour and
    // Deep gets its two from slow_tide.
    Played("neon_harbour", GameModes::Classic, 5, 2);
    Played("paper_comets", GameModes::Feat, 3, 0);
    Played("slow_tide", GameModes::Classic, 2, 2);

    // Classic adds 5 and 2; the 3 medals in Feat stay out. Each song can earn 5 medals a mode, so
    // three songs give 15 for one mode and 30 for Any, which spans two. The total for Any is
    // nevertheless 0.
    EXPECT_EQ(catalogue->NumTotalMedals(GameModes::Classic), 7);
    EXPECT_EQ(catalogue->NumTotalMedals(GameModes::Any), 0);
    EXPECT_EQ(catalogue->MaxMedals(GameModes::Any), 30);
    EXPECT_FLOAT_EQ(catalogue->Progression(GameModes::Classic), 7.0f / 15.0f);
    EXPECT_EQ(catalogue->GetMaxRankS(GameModes::Any), 1);
    // paper_comets has medals but zero plays, so it is not counted as played.
    EXPECT_EQ(catalogue->GetPlayedOnce(), 2);
    EXPECT_EQ(catalogue->Songs()[0]->GetModeProgression(GameModes::Classic), 1.0f);
    // A song's own progression is no fraction of its medals: five give 1, but two give 0 and not
    // 0.4.
    EXPECT_EQ(catalogue->Songs()[2]->GetModeProgression(GameModes::Classic), 0.0f);
    // Love and Deep have two plays each: the lower value wins.
    EXPECT_EQ(catalogue->GetFavoriteTheme(GameModes::Classic), static_cast<int>(Theme::Love));
    EXPECT_EQ(catalogue->NumBaseSongs(), 3);
}

TEST_F(SongCatalogue, TheCount2024HasNoMedalsAndMemeAsDefaultTheme) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2024);
    SKUConfig list;
    list.songs = {Entry("neon_harbour", "Dark")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), false, false, Engine::Edition::ZR2024);
    // No record exists yet, so this is the fallback theme; the four plays added below turn the
    // answer into Dark.
    EXPECT_EQ(catalogue->GetFavoriteTheme(GameModes::Classic), static_cast<int>(ZR2024::Theme::Meme));
    auto saved = ZR2024::GameSongSavedData::Create("neon_harbour");
    saved->SongDataByMode(GameModes::Classic)->maxMedal = 5;
    saved->SongDataByMode(GameModes::Classic)->numPlayed = 4;
    // The record holds 5 medals, yet the 2024 total and progression stay at 0. The rank S count
    // does read them and finds one song.
    EXPECT_EQ(catalogue->NumTotalMedals(GameModes::Classic), 0);
    EXPECT_EQ(catalogue->Progression(GameModes::Classic), 0.0f);
    EXPECT_EQ(catalogue->GetMaxRankS(GameModes::Classic), 1);
    EXPECT_EQ(catalogue->GetFavoriteTheme(GameModes::Classic), static_cast<int>(ZR2024::Theme::Dark));
    EXPECT_EQ(catalogue->Songs()[0]->GetSavedData2024(), saved);
    EXPECT_FALSE(catalogue->Songs()[0]->IsNew());
}

TEST_F(SongCatalogue, NumBaseSongsKeepsItsFirstNonZeroCount) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    SKUConfig list;
    list.songs = {Entry("neon_harbour")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), false, false, Engine::Edition::ZR2025);
    catalogue->Songs()[0]->isDlc = true;
    // A count of zero is not remembered, so the next call counts again. Once it has found 1, that
    // value stays even though the song becomes a pack song, so the isDlc flags must be set before
    // the first call that finds a song.
    EXPECT_EQ(catalogue->NumBaseSongs(), 0);
    catalogue->Songs()[0]->isDlc = false;
    EXPECT_EQ(catalogue->NumBaseSongs(), 1);
    catalogue->Songs()[0]->isDlc = true;
    EXPECT_EQ(catalogue->NumBaseSongs(), 1);
}

TEST_F(SongCatalogue, A2025SongReadsTheRecordOfEachNewlyLoadedSave) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    SKUConfig list;
    list.songs = {Entry("neon_harbour"), Entry("paper_comets")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), true, false, Engine::Edition::ZR2025);
    GameSong& played = *catalogue->Songs()[0];
    GameSong& fresh = *catalogue->Songs()[1];
    Played("neon_harbour", GameModes::Classic, 2, 1);
    EXPECT_EQ(played.GetNumMedals(GameModes::Classic), 2);
    // This song has no record in the save, so one is made for it. The pointer is kept to check
    // below that the very same record survives a change of save.
    const std::shared_ptr<GameSongSavedData> madeHere = fresh.GetOrCreateSavedData();

    // A load replaces the save: the new record shows, and the phone's own record stays until the save has one.
    SetCurrentSave(std::make_shared<SaveGlobals>());
    Played("neon_harbour", GameModes::Classic, 4, 3);
    EXPECT_EQ(played.GetNumMedals(GameModes::Classic), 4);
    EXPECT_EQ(fresh.GetSavedData(), madeHere);
    const std::shared_ptr<GameSongSavedData> loaded = Played("paper_comets", GameModes::Feat, 1, 1);
    // Now the save has a record for this id, and it takes precedence over the one the song made
    // itself.
    EXPECT_EQ(fresh.GetSavedData(), loaded);

    // A record found in an earlier save is not kept once a save lacks it.
    SetCurrentSave(std::make_shared<SaveGlobals>());
    EXPECT_EQ(played.GetSavedData(), nullptr);
    EXPECT_FALSE(played.PlayedOnce(GameModes::Any));
}

TEST_F(SongCatalogue, OnlineSongsCountAsNewOnlyAfterTheFirstRetrieval) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    SKUConfig list;
    list.songs = {Entry("neon_harbour"), Entry("paper_comets")};
    SingableImporter::ReadSongs(list, catalogue->Songs(), true, false, Engine::Edition::ZR2025);
    // Leaves one song with Sub set, so the count of 1 below shows that songs without it are never
    // new.
    catalogue->Songs()[0]->Sub = false;
    EXPECT_EQ(catalogue->GetNewSongsCount(), 0);
    EXPECT_FALSE(catalogue->HasNewSongs());
    CurrentSave().saveCore.everRetrievedSongs = true;
    EXPECT_EQ(catalogue->GetNewSongsCount(), 1);
    EXPECT_TRUE(catalogue->HasNewSongs());
    EXPECT_FALSE(catalogue->Songs()[0]->IsNew());
    EXPECT_TRUE(catalogue->Songs()[1]->IsNew());
    CurrentSave().saveSharedReadable.favSongs = {"paper_comets"};
    EXPECT_TRUE(catalogue->Songs()[1]->IsFavorite());
    EXPECT_FALSE(catalogue->Songs()[0]->IsFavorite());
}

TEST_F(SongCatalogue, EachEditionLoadsItsPackagedCatalogueAndMakesItsFirstSongCurrent) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        // No catalogue is registered by this test, so Instance has to supply the packaged songs of
        // the edition itself.
        GameSongDatabase* catalogue = GameSongDatabase::Instance(edition);
        ASSERT_NE(catalogue, nullptr);
        ASSERT_EQ(catalogue->Songs().size(), 6U);
        const GameSong& first = *catalogue->Songs()[0];
        EXPECT_EQ(first.GetEdition(), edition);
        EXPECT_EQ(first.SongId(), "neon_harbour");
        EXPECT_EQ(catalogue->GetSongById("slow_tide")->Year, 1974);
        // Equals the number of songs, so none of the packaged ones is marked as a pack song.
        EXPECT_EQ(catalogue->NumBaseSongs(), 6);
    }
    EXPECT_EQ(GameSongDatabase::Instance(Engine::Edition::ZR2025)->Songs()[0]->Themes(),
              (std::vector<Theme>{Theme::Love, Theme::Party}));
    EXPECT_EQ(GameSongDatabase::Instance(Engine::Edition::ZR2024)->Songs()[0]->Themes2024(),
              (std::vector<ZR2024::Theme>{ZR2024::Theme::Love, ZR2024::Theme::Festive}));
}

TEST_F(SongCatalogue, ThePacksFillTheCatalogueWithPackSongsWithoutAnError) {
    Engine::Ref<GameSongDatabase> catalogue = Catalogue(Engine::Edition::ZR2025);
    AllowErrors("No Sku found ");
    // Init is not given the catalogue and reaches it as the registered instance, so Catalogue has
    // to be called first.
    DLCManager::Instance(Engine::Edition::ZR2025).Init();
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(catalogue->Songs().empty());
    for (const Engine::Ref<GameSong>& song : catalogue->Songs()) {
        EXPECT_TRUE(song->isDlc) << song->SongId();
        EXPECT_EQ(song->dlcPath, "");
        EXPECT_FALSE(song->Sub);
    }
    EXPECT_EQ(catalogue->NumBaseSongs(), 0);
    EXPECT_FALSE(Logged("Cannot parse"));
}

}  // namespace
}  // namespace Quorvel
