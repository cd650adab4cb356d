/*
 * Turns one edition's song saves into play statistics. Gather walks the catalogue in genre order
 * and hands each song that has a save to Count, which adds to the artist totals, the favourite
 * song and the list of best scores. Gather then drops the unplayed artists and sorts both lists in
 * descending order. Nothing is kept between calls.
 */
#include "game/recap/SongPlays.h"

#include <algorithm>
#include <memory>

#include "engine/core/math/Mathf.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"

namespace Quorvel {
namespace {

constexpr GameModes c_RecordedModes[] = {GameModes::Career, GameModes::Classic, GameModes::Feat, GameModes::Fest};

/// Artists in first-seen order, as the list of favourites is built from them before it is sorted.
class ArtistPlays {
public:
    // The reference points into the vector, so it holds only until the next call that adds an
    // artist.
    int& Of(const std::string& artist) {
        for (auto& entry : m_Plays) {
            if (entry.first == artist) {
                return entry.second;
            }
        }
        return m_Plays.emplace_back(artist, 0).second;
    }

    const std::vector<std::pair<std::string, int>>& All() const { return m_Plays; }

private:
    std::vector<std::pair<std::string, int>> m_Plays;
};

/// Counts one song's plays in every recorded mode; the two editions' saves differ in type, not in shape.
template <class TSaved>
void Count(const Engine::Ref<GameSong>& song, TSaved& saved, GameModes favoriteMode, ArtistPlays& artists,
           SongPlays& plays) {
    int total = 0;
    bool hasTriple = false;
    for (const GameModes mode : c_RecordedModes) {
        const auto* record = saved.SongDataByMode(mode);
        // Looked up before the null check, so an artist enters the list with 0 plays even when no
        // mode has a record; Gather filters those out.
        int& artistPlays = artists.Of(song->Artist);
        artistPlays = Engine::Mathf::SaturatingAdd(artistPlays, record ? record->numPlayed : 0);
        if (record == nullptr) {
            continue;
        }
        total = Engine::Mathf::SaturatingAdd(total, record->numPlayed);
        if (mode == favoriteMode && !hasTriple) {
            // The stored medal is one below the saved count: 3 becomes 2, and 0 becomes -1.
            plays.bestSongs.emplace_back(song, record->maxScore, record->maxMedal - 1);
            hasTriple = true;
        }
    }
    // The strict comparison keeps the earlier song on a tie and passes over a total of 0. With the
    // best at 5, a song with 4 Career and 3 Classic plays takes over at 7, and a later song with 7
    // does not.
    if (total > plays.favoriteSong.second) {
        plays.favoriteSong = {song, total};
    }
}

}  // namespace

SongPlays SongPlays::Gather(Engine::Edition edition, GameModes favoriteMode) {
    SongPlays plays;
    GameSongDatabase* database = GameSongDatabase::Instance(edition);
    if (database == nullptr) {
        return plays;
    }
    std::vector<Engine::Ref<GameSong>> songs = database->Songs();
    // Sorts a local list, so the catalogue keeps its order; stability keeps that order within a
    // genre, which decides ties for the favourite song.
    std::stable_sort(songs.begin(), songs.end(), [](const Engine::Ref<GameSong>& a, const Engine::Ref<GameSong>& b) {
        return a && b && a->Genre_ < b->Genre_;
    });
    ArtistPlays artists;
    for (const Engine::Ref<GameSong>& song : songs) {
        if (!song) {
            continue;
        }
        if (edition == Engine::Edition::ZR2024) {
            if (const auto saved = song->GetSavedData2024()) {
                Count(song, *saved, favoriteMode, artists, plays);
            }
        } else if (const auto saved = song->GetSavedData()) {
            Count(song, *saved, favoriteMode, artists, plays);
        }
    }
    for (const auto& [artist, count] : artists.All()) {
        if (count != 0) {
            plays.favoriteArtists.emplace_back(artist, count);
        }
    }
    std::sort(plays.favoriteArtists.begin(), plays.favoriteArtists.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    std::sort(plays.bestSongs.begin(), plays.bestSongs.end(),
              [](const auto& a, const auto& b) { return std::get<1>(a) > std::get<1>(b); });
    return plays;
}

}  // namespace Quorvel
