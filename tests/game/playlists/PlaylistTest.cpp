/*
 * Runs loading, saving, deleting, searching and reordering of playlists against the save data of
 * both editions. The edition is the test parameter: each test opens an edition scope for it, and
 * the helpers pick the matching save types, so the test bodies stay the same for both. A playlist
 * is filled with saved ids or with songs from a small catalogue, and its state is then compared as
 * lists of ids, once from the playlist itself and once from the current save.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/playlists/Playlist.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// A catalogue of the songs a, b, c and d in each edition.
class PlaylistTest : public Testing::EngineFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        // This scope ends with SetUp, so each test body has to open its own.
        const Engine::EditionScope scope(GetParam());
        m_Catalogue = Engine::DataAsset::CreateInstance<GameSongDatabase>();
        GameSongDatabase::SetInstance(GetParam(), m_Catalogue.Get());
        for (const char* id : {"a", "b", "c", "d"}) {
            Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
            song->SetId(id);
            m_Catalogue->Songs().push_back(song);
        }
    }

    // Hands out the catalogue's own object. RemoveSong depends on that, because it refuses another
    // song that merely has the same id.
    Engine::Ref<GameSong> Song(const char* id) const { return m_Catalogue->GetSongById(std::string(id)); }

    std::vector<std::string> Ids(const Playlist& playlist) const {
        std::vector<std::string> ids;
        for (const Engine::Ref<GameSong>& song : playlist.Songs()) {
            ids.push_back(song->SongId());
        }
        return ids;
    }

    /// The saved ids of the edition's first playlist record.
    std::vector<std::string> SavedIds(std::size_t index = 0) const {
        // The editions keep their records in different save objects and under different names,
        // savedPlaylists here and playlists below.
        if (GetParam() == Engine::Edition::ZR2024) {
            return ZR2024::CurrentSave().saveSharedWritable.savedPlaylists.at(index)->songs;
        }
        return CurrentSave().saveSharedWritable.playlists.at(index)->songs;
    }

    std::size_t SavedCount() const {
        if (GetParam() == Engine::Edition::ZR2024) {
            return ZR2024::CurrentSave().saveSharedWritable.savedPlaylists.size();
        }
        return CurrentSave().saveSharedWritable.playlists.size();
    }

    // Takes raw ids rather than songs, so a record can name a song the catalogue lacks. After the
    // call the record is also found in the current save, which SavedIds relies on.
    void LoadIds(Playlist& playlist, std::vector<std::string> ids) {
        if (GetParam() == Engine::Edition::ZR2024) {
            auto record = ZR2024::PlaylistSavedData::Create("Mix");
            record->songs = std::move(ids);
            playlist.Load(record);
        } else {
            auto record = PlaylistSavedData::Create("Mix");
            record->songs = std::move(ids);
            playlist.Load(record);
        }
    }

    Engine::Ref<GameSongDatabase> m_Catalogue;
};

TEST_P(PlaylistTest, LoadsTheSongsTheCatalogueHoldsAndSavesWhatItShows) {
    const Engine::EditionScope scope(GetParam());
    if (GetParam() == Engine::Edition::ZR2024) {
        // Only the 2024 edition reports the unknown id. The expectation has to be set before the
        // load that raises the error.
        ExpectError("x doesn't exist");
    }
    Playlist playlist(true);
    LoadIds(playlist, {"a", "x", "b"});
    EXPECT_EQ(playlist.Name(), "Mix");
    EXPECT_EQ(Ids(playlist), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"a", "x", "b"}));  // kept until the next save
    playlist.Save();
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SavedCount(), 1U);

    // Deleting removes the saved record but leaves the songs in the playlist object. Adding c and
    // saving therefore writes a new record with a, b and c.
    playlist.Delete();
    EXPECT_EQ(SavedCount(), 0U);
    playlist.AddSong(Song("c"));
    playlist.Save();
    ASSERT_EQ(SavedCount(), 1U);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_P(PlaylistTest, FindsSongsByIdAndMovesThemInPlace) {
    const Engine::EditionScope scope(GetParam());
    Playlist playlist(true, "Party");
    for (const char* id : {"a", "b", "c", "d"}) {
        playlist.AddSong(Song(id));
    }
    int index = 0;
    // The index starts at 0, so reading -1 afterwards proves that a null search writes to it.
    EXPECT_FALSE(playlist.TryGetIndex(nullptr, index));
    EXPECT_EQ(index, -1);
    Engine::Ref<GameSong> other = Engine::DataAsset::CreateInstance<GameSong>();
    other->SetId("c");
    EXPECT_TRUE(playlist.TryGetIndex(other.Get(), index));  // an equal id is enough
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(playlist.RemoveSong(other.Get()));  // but removal wants the very song
    // An unknown id leaves the index at the song count, here 4, and not at -1 as for null. Callers
    // must go by the returned bool.
    other->SetId("z");
    EXPECT_FALSE(playlist.TryGetIndex(other.Get(), index));
    EXPECT_EQ(index, 4);

    struct Move {
        int from;
        int to;
        bool moved;
        std::vector<std::string> after;
    };
    // The rows run in order on one playlist, so each starts from the result of the row before.
    // Moving 3 to 1 in b, c, a, d takes out d and puts it at 1, giving b, d, c, a. The refused
    // rows cover an unchanged position, a target equal to the count, and a negative source.
    const std::vector<Move> moves = {
        {0, 2, true, {"b", "c", "a", "d"}},  {3, 1, true, {"b", "d", "c", "a"}},   {1, 1, false, {"b", "d", "c", "a"}},
        {0, 4, false, {"b", "d", "c", "a"}}, {-1, 0, false, {"b", "d", "c", "a"}},
    };
    for (const Move& move : moves) {
        EXPECT_EQ(playlist.Reorder(move.from, move.to), move.moved) << move.from << " to " << move.to;
        EXPECT_EQ(Ids(playlist), move.after);
    }
    // This is the same catalogue object that was added above, so the removal succeeds where the
    // look-alike failed.
    EXPECT_TRUE(playlist.RemoveSong(Song("d").Get()));
    EXPECT_EQ(Ids(playlist), (std::vector<std::string>{"b", "c", "a"}));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PlaylistTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
}  // namespace Quorvel
