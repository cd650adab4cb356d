#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/save/GameSongSavedData.h"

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

    static constexpr std::size_t c_BucketCount = 5;

    void InitNewElements() {}

    /// Appends the song to the first of the smallest buckets.
    void Add(std::shared_ptr<GameSongSavedData> song);
    /// The first song with that id, buckets 0 to 4 in order; null when there is none.
    std::shared_ptr<GameSongSavedData> Find(std::string_view id) const;

    std::array<SongsData, c_BucketCount>& AllSongs() { return buckets; }
    const std::array<SongsData, c_BucketCount>& AllSongs() const { return buckets; }

    std::array<SongsData, c_BucketCount> buckets;
    /// The plays gathered for archiving; never written.
    std::vector<std::shared_ptr<GameSongSavedData>> temporaryPlays;
};

}  // namespace Quorvel
