/*
 * Keeps songs in five buckets: adding evens out their sizes, finding scans them in order, and the
 * play history works on all of them through pointers.
 */
#include "game/save/SaveSongs.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void SaveSongs::SongsData::Describe(Engine::TypeBuilder<SongsData>& type) {
    type.Field("songs", &SongsData::songs);
    type.KeepUnknown(&SongsData::unknown);
}

void SaveSongs::Add(std::shared_ptr<GameSongSavedData> song) {
    std::size_t smallest = 0;
    for (std::size_t bucket = 1; bucket < c_BucketCount; ++bucket) {
        // Strictly less, so the earlier bucket wins a tie: sizes 3, 2, 2, 4, 2 give bucket 1.
        if (buckets[bucket].songs.size() < buckets[smallest].songs.size()) {
            smallest = bucket;
        }
    }
    buckets[smallest].songs.push_back(std::move(song));
}

std::shared_ptr<GameSongSavedData> SaveSongs::Find(std::string_view id) const {
    for (const SongsData& bucket : buckets) {
        for (const std::shared_ptr<GameSongSavedData>& song : bucket.songs) {
            if (song && song->id == id) {
                return song;
            }
        }
    }
    return nullptr;
}

// The pointers lead to the live lists, so changes made through them reach the buckets.
SaveSongs::History::Buckets SaveSongs::All() {
    History::Buckets all;
    for (SongsData& bucket : buckets) {
        all.push_back(&bucket.songs);
    }
    return all;
}

}  // namespace Quorvel
