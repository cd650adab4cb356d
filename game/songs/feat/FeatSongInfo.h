#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The duet settings of one song: whether the voices may be swapped, and a distribution seed for 2, 3 and 4 players.
/// Copies share one seed array, so a seed written through one copy is seen by all.
struct FeatSongInfo {
    static void Describe(Engine::TypeBuilder<FeatSongInfo>& type);

    FeatSongInfo() = default;
    /// Voices may be swapped; three zero seeds.
    explicit FeatSongInfo(std::string id);
    FeatSongInfo(std::string id, bool canSwap, std::shared_ptr<std::vector<std::int32_t>> seedArray);

    const std::string& SongId() const { return songId; }
    const std::shared_ptr<std::vector<std::int32_t>>& Seeds() const { return seeds; }

    /// The seed at index players - 2; 0 below 2 players or beyond the array.
    std::int32_t GetSeedForPlayersAmount(int numberOfPlayers) const;
    /// Same length and equal elements in order.
    bool CompareSeeds(const std::shared_ptr<std::vector<std::int32_t>>& other) const;
    bool Equals(const FeatSongInfo& other) const;
    bool operator==(const FeatSongInfo& other) const { return Equals(other); }

    std::string songId;
    bool canSwapVoices = true;
    std::shared_ptr<std::vector<std::int32_t>> seeds = std::make_shared<std::vector<std::int32_t>>();
};

}  // namespace Quorvel
