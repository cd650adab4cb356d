#pragma once

#include <cstdint>

#include "game/enums/GameEnums.h"
#include "game/save/GameSongSavedModeData.h"

namespace Quorvel {

class GameSong;

/// How the screens read a song's saved results for a game mode, in both editions. A missing record reads as 0
/// everywhere; Any (-1) sums the plays, and means Classic for the best values. The overloads that start from a
/// catalogue song look its record up through that song, which makes none, and take these.
class SavedDataUtils {
public:
    static std::int32_t GetNumPlayedForSong(GameSong* song, GameModes mode);
    static std::int32_t GetBestScoreForSong(GameSong* song, GameModes mode);
    static std::int32_t GetBestNbMedalsForSong(GameSong* song, GameModes mode);
    static float GetBestPercentForSong(GameSong* song, GameModes mode);

    template <class SavedSong>
    static std::int32_t GetNumPlayedForSong(SavedSong* saved, GameModes mode) {
        if (saved == nullptr) {
            return 0;
        }
        if (mode == GameModes::Any) {
            return saved->TotalNumPlayed();
        }
        const GameSongSavedModeData* data = saved->SongDataByMode(mode);
        return data ? data->numPlayed : 0;
    }

    template <class SavedSong>
    static std::int32_t GetBestScoreForSong(SavedSong* saved, GameModes mode) {
        const GameSongSavedModeData* data = BestOf(saved, mode);
        return data ? data->maxScore : 0;
    }

    template <class SavedSong>
    static std::int32_t GetBestNbMedalsForSong(SavedSong* saved, GameModes mode) {
        const GameSongSavedModeData* data = BestOf(saved, mode);
        return data ? data->maxMedal : 0;
    }

    template <class SavedSong>
    static float GetPercentScoreForSong(SavedSong* saved, GameModes mode) {
        const GameSongSavedModeData* data = BestOf(saved, mode);
        return data ? data->bestPercent : 0.0f;
    }

private:
    template <class SavedSong>
    static const GameSongSavedModeData* BestOf(SavedSong* saved, GameModes mode) {
        if (saved == nullptr) {
            return nullptr;
        }
        return saved->SongDataByMode(mode == GameModes::Any ? GameModes::Classic : mode);
    }
};

}  // namespace Quorvel
