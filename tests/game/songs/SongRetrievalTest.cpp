/*
 * Runs the retrieval of the online song list against a local backend: a signing call, the private
 * list, then the import into a GameSongDatabase. Retrieve starts it and waits for its answer,
 * while the fixture separately records what listeners heard in raised and how often a save was
 * requested in saves. Marking songs and saving also depend on SetSaveRead, so tests vary whether
 * it comes before or after the list.
 */
#include <gtest/gtest.h>

#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "tests/game/songs/SongsOnlineFixture.h"

namespace Quorvel {
namespace {

// The two songs carry opposite flags. With no country known, showtime_blacklist drops
// honey_circuit, while mainstage_blacklist does not keep glass_parade out, so an import gives
// exactly one song.
constexpr const char* c_SongList = R"({"name": "Sub", "songs": [
    {"id": "glass_parade", "artist": "Mira Fold", "title": "Glass Parade", "year": 2019, "difficulty": "Hard",
     "genre": "Electro", "theme": "Party", "gender": "Women", "coopfriendly": "Coop friendly", "timeless": "no",
     "showtime_blacklist": false, "mainstage_blacklist": true},
    {"id": "honey_circuit", "artist": "Tomas Reed", "title": "Honey Circuit", "year": 2003, "difficulty": "Easy",
     "genre": "Pop", "theme": "Love", "gender": "Men", "coopfriendly": "", "timeless": "Timeless",
     "showtime_blacklist": true, "mainstage_blacklist": false}]})";

class SongRetrieval : public Testing::SongsOnlineFixture {
protected:
    // If no answer comes in time the expectation fails and an empty optional is returned, which
    // equals neither true nor false, so the caller's comparison fails as well.
    std::optional<bool> Retrieve(GameSongDatabase& catalogue) {
        std::optional<bool> answer;
        catalogue.RetrieveCdnSongs([&](bool success) { answer = success; });
        EXPECT_TRUE(WaitUntilReal([&] { return answer.has_value(); }));
        return answer;
    }

    void SetUp() override {
        // The save action is static and captures this fixture; it counts requests instead of
        // writing. The listener is subscribed for ZR2025 only, so a ZR2024 retrieval is not
        // expected in raised.
        GameSongDatabase::SetSaveAction([this] { ++saves; });
        GameSongDatabase::onRetrievedSongs(Engine::Edition::ZR2025).Subscribe(&m_Listener, [this](bool success) {
            raised.push_back(success);
        });
    }

    int saves = 0;
    std::vector<bool> raised;

private:
    Engine::Owner m_Listener;
};

TEST_F(SongRetrieval, TheListArrivesThroughASignedAddressAndLeavesBlacklistedSongsOutWithoutACountry) {
    GameSongDatabase& catalogue = Online(Engine::Edition::ZR2025);
    ServePrivate("songs-lists/songs_sub.json", 200, c_SongList);
    EXPECT_EQ(Retrieve(catalogue), true);
    ASSERT_EQ(catalogue.Songs().size(), 1U);
    const GameSong& song = *catalogue.Songs()[0];
    EXPECT_EQ(song.SongId(), "glass_parade");
    EXPECT_TRUE(song.Sub);
    EXPECT_TRUE(song.CoopFriendly);
    EXPECT_EQ(song.Genre_, GameSong::Genre::Electro);
    EXPECT_TRUE(Logged("Cdn Songs Retrieved Success : Num GameSongs = 1"));
    EXPECT_TRUE(HasFlag(Facade().RetrievedInfosStatus(), RetrievedInfosStatusEnum::CdnSongs));
    EXPECT_EQ(raised, std::vector<bool>{true});
    const std::vector<std::string> signing = backend.Bodies("/CloudScript/ExecuteFunction");
    // One retrieval needs one signed address, and the request for it has to name the list file.
    ASSERT_EQ(signing.size(), 1U);
    EXPECT_NE(signing[0].find("songs-lists/songs_sub.json"), std::string::npos);
}

TEST_F(SongRetrieval, TheFirstListWaitsForThePlayersSaveBeforeMarkingAndSaving) {
    GameSongDatabase& catalogue = Online(Engine::Edition::ZR2025);
    ServePrivate("songs-lists/songs_sub.json", 200, c_SongList);
    EXPECT_EQ(Retrieve(catalogue), true);
    // Listeners hear at once, but the default save is neither marked nor written.
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(CurrentSave().saveCore.everRetrievedSongs);
    EXPECT_EQ(CurrentSave().saveSongs.Find("glass_parade"), nullptr);

    // The player's save arrives with a record of its own for the song.
    SetCurrentSave(std::make_shared<SaveGlobals>());
    // Created after the new save is in place, so that the record belongs to that save and not to
    // the default one it replaced.
    const std::shared_ptr<GameSongSavedData> record = GameSongSavedData::Create("glass_parade");
    // Reading the save releases the work held back since the list arrived: songs are marked as no
    // longer new, everRetrievedSongs is set, and one save is requested.
    GameSongDatabase::SetSaveRead(true);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(CurrentSave().saveCore.everRetrievedSongs);
    EXPECT_FALSE(record->isNew);
    EXPECT_FALSE(catalogue.HasNewSongs());

    ServePrivate("songs-lists/songs_sub.json", 200, c_SongList);
    EXPECT_EQ(Retrieve(catalogue), true);
    // everRetrievedSongs is already set by now, so a second list does not cause another save.
    EXPECT_EQ(saves, 1);
}

TEST_F(SongRetrieval, ASaveAlreadyReadIsMarkedAtOnceAndOnlyOnce) {
    GameSongDatabase& catalogue = Online(Engine::Edition::ZR2025);
    GameSongDatabase::SetSaveRead(true);
    ServePrivate("songs-lists/songs_sub.json", 200, c_SongList);
    EXPECT_EQ(Retrieve(catalogue), true);
    EXPECT_EQ(saves, 1);
    ASSERT_NE(CurrentSave().saveSongs.Find("glass_parade"), nullptr);
    EXPECT_FALSE(CurrentSave().saveSongs.Find("glass_parade")->isNew);
    // Reporting the save as read again must change nothing, since no first marking is pending any
    // more.
    GameSongDatabase::SetSaveRead(true);
    EXPECT_EQ(saves, 1);
}

TEST_F(SongRetrieval, AnUnreadableOrMissingListLeavesTheCatalogueAsItWas) {
    GameSongDatabase& catalogue = Online(Engine::Edition::ZR2025);
    ServePrivate("songs-lists/songs_sub.json", 200, c_SongList);
    EXPECT_EQ(Retrieve(catalogue), true);
    AllowErrors("Cdn Songs Retrieved Error : ");
    AllowErrors();
    // Status 200 alone is not success: an HTML page and an empty body must fail just like the 404.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {200, "<html>Sign in to use this network</html>"}, {200, ""}, {404, "{}"}}) {
        ServePrivate("songs-lists/songs_sub.json", status, body);
        EXPECT_EQ(Retrieve(catalogue), false) << body;
    }
    EXPECT_EQ(catalogue.Songs().size(), 1U);
    EXPECT_EQ(CountLogged("Cdn Songs Retrieved Error : "), 3);
    EXPECT_TRUE(Logged("DataProcessingError"));
    // One entry per retrieval: the good list first, then the three failures, which listeners are
    // told about too.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, false, false}));
}

TEST_F(SongRetrieval, The2024ImportStopsAtAValueItDoesNotKnowAndReportsAFailure) {
    GameSongDatabase& catalogue = Online(Engine::Edition::ZR2024);
    AllowErrors();
    std::string list = c_SongList;
    // The 6 characters replaced are the word Easy with both quotes. Only the second song has that
    // difficulty, so the first entry stays readable.
    list.replace(list.find("\"Easy\""), 6, "\"Simple\"");
    ServePrivate("songs-lists/songs_sub.json", 200, list);
    EXPECT_EQ(Retrieve(catalogue), false);
    // Entries are imported in order, so the song ahead of the unknown value stays in the catalogue
    // even though the retrieval as a whole reports false.
    ASSERT_EQ(catalogue.Songs().size(), 1U);
    EXPECT_EQ(catalogue.Songs()[0]->GetEdition(), Engine::Edition::ZR2024);
    EXPECT_TRUE(Logged("Cdn Songs Retrieved Error : "));
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace Quorvel
