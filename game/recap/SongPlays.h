#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

class GameSong;

/// What the player recaps of both editions derive from the song saves: the most played song, the best songs of the
/// favourite mode and the most played artists. Main thread only.
struct SongPlays {
    /// From the edition's song catalogue and its song saves; empty without a catalogue.
    static SongPlays Gather(Engine::Edition edition, GameModes favoriteMode);

    std::pair<Engine::Ref<GameSong>, int> favoriteSong{nullptr, 0};
    /// (song, best score, best medal count - 1), one per song, the best score first.
    std::vector<std::tuple<Engine::Ref<GameSong>, int, int>> bestSongs;
    /// The artists that were played, the most played first.
    std::vector<std::pair<std::string, int>> favoriteArtists;
};

}  // namespace Quorvel
