/*
 * Holds one song's duet record and reads and compares its seeds. The seed array sits behind a
 * shared pointer that may be null, and the methods here treat null as an empty array.
 */
#include "game/songs/feat/FeatSongInfo.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void FeatSongInfo::Describe(Engine::TypeBuilder<FeatSongInfo>& type) {
    type.Field("songId", &FeatSongInfo::songId);
    type.Field("canSwapVoices", &FeatSongInfo::canSwapVoices);
    type.Field("seeds", &FeatSongInfo::seeds);
}

FeatSongInfo::FeatSongInfo(std::string id)
    : songId(std::move(id)), seeds(std::make_shared<std::vector<std::int32_t>>(3, 0)) {}

// Takes over the given pointer without copying the array, so the caller's other pointers still
// reach the same seeds.
FeatSongInfo::FeatSongInfo(std::string id, bool canSwap, std::shared_ptr<std::vector<std::int32_t>> seedArray)
    : songId(std::move(id)), canSwapVoices(canSwap), seeds(std::move(seedArray)) {}

std::int32_t FeatSongInfo::GetSeedForPlayersAmount(int numberOfPlayers) const {
    if (numberOfPlayers < 2 || !seeds) {
        return 0;
    }
    // Two players map to index 0 and four to index 2. The test above keeps the difference from
    // going negative, which would wrap to a huge unsigned index.
    const auto index = static_cast<std::size_t>(numberOfPlayers - 2);
    return index < seeds->size() ? (*seeds)[index] : 0;
}

// Compares contents and not pointers, so two separate arrays of 1, 2, 3 are equal, and null equals
// an empty array.
bool FeatSongInfo::CompareSeeds(const std::shared_ptr<std::vector<std::int32_t>>& other) const {
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& mine = seeds ? *seeds : none;
    const std::vector<std::int32_t>& theirs = other ? *other : none;
    return mine == theirs;
}

bool FeatSongInfo::Equals(const FeatSongInfo& other) const {
    return songId == other.songId && canSwapVoices == other.canSwapVoices && CompareSeeds(other.seeds);
}

}  // namespace Quorvel
