#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/save/GameSongSavedData.h"
#include "game/save/PlayHistory.h"

namespace Quorvel {

/// The 2025 song results, spread over five buckets that are stored under "savesongs0" to "savesongs4". The phone
/// reads them and never writes them back.
struct SaveSongs {
    /// One bucket's text: {"songs": [...]}.
    struct SongsData {
        static void Describe(Engine::TypeBuilder<SongsData>& type);

        std::vector<std::shared_ptr<GameSongSavedData>> songs;
        Engine::Node unknown;
    };

    using History = PlayHistory<GameSongSavedData>;
    static constexpr std::size_t c_BucketCount = 5;
    static constexpr std::size_t c_ClearSongsHistoryCount = History::c_ClearSongsHistoryCount;

    void InitNewElements() {}

    bool ShouldSavePlayedSongsOnline() { return History::ShouldSaveOnline(All()); }
    /// The plays not archived yet, for long-term saving.
    std::vector<SongPlayedLongTermData> GenerateLongTermSaveData() { return History::GenerateLongTermSaveData(All()); }
    void FlagAsLongTermSaved(const std::vector<SongPlayedLongTermData>& plays) {
        History::FlagAsLongTermSaved(All(), plays);
    }
    void PurgePlayedSongs() { History::PurgePlayedSongs(All(), temporaryPlays); }
    void ClearOldPlays() { History::ClearOldPlays(All(), temporaryPlays); }
    void PopulateTmpPlayedSongs(PopulatePlayedSongsMode mode) { History::Populate(All(), mode, temporaryPlays); }

    /// Appends the song to the first of the smallest buckets.
    void Add(std::shared_ptr<GameSongSavedData> song);
    /// The first song with that id, buckets 0 to 4 in order; null when there is none.
    std::shared_ptr<GameSongSavedData> Find(std::string_view id) const;

    std::array<SongsData, c_BucketCount>& AllSongs() { return buckets; }
    const std::array<SongsData, c_BucketCount>& AllSongs() const { return buckets; }

    std::array<SongsData, c_BucketCount> buckets;
    std::vector<TemporaryPlay> temporaryPlays;  // rebuilt by each selection, never written

private:
    History::Buckets All();
};

}  // namespace Quorvel
