#pragma once

#include <array>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

/// How many songs of the catalogue the player brought to each medal count in Classic and in Feat, apart for the base
/// catalogue and the online song list: entry k counts the songs with at least k + 1 medals. Both editions' recaps
/// count with it. A saved count above the five medals of a mode counts as five, and a song without saved data or
/// without a record for the mode counts nowhere.
struct MedalCounts {
    static constexpr int c_Medals = 5;
    using Row = std::array<int, c_Medals>;

    void Add(GameSong& song);
    void AddAll(const std::vector<Engine::Ref<GameSong>>& songs);

    Row classicBaseMedals{};
    Row classicVipMedals{};
    Row featBaseMedals{};
    Row featVipMedals{};
};

}  // namespace Quorvel
