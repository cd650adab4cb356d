#include "game/progressscreens/MedalCounts.h"

#include <algorithm>

#include "game/save/SavedSongModes.h"

namespace Quorvel {

void MedalCounts::Add(GameSong& song) {
    std::vector<GameSongSavedModeData>* modes = song.SavedModes();
    if (modes == nullptr) {
        return;
    }
    const auto count = [modes](GameModes mode, Row& row) {
        const GameSongSavedModeData* data = SavedSongModes::ByMode(*modes, mode);
        if (data == nullptr) {
            return;
        }
        // The console never saves more than five medals for a mode; a larger count must not reach past the row.
        const int medals = std::clamp(data->maxMedal, 0, c_Medals);
        for (int k = 0; k < medals; ++k) {
            ++row[static_cast<std::size_t>(k)];
        }
    };
    count(GameModes::Classic, song.Sub ? classicVipMedals : classicBaseMedals);
    count(GameModes::Feat, song.Sub ? featVipMedals : featBaseMedals);
}

void MedalCounts::AddAll(const std::vector<Engine::Ref<GameSong>>& songs) {
    for (const Engine::Ref<GameSong>& song : songs) {
        if (song) {
            Add(*song);
        }
    }
}

}  // namespace Quorvel
