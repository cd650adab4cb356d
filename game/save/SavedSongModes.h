#pragma once

#include <optional>
#include <vector>

#include "game/save/GameSongSavedModeData.h"

namespace Quorvel {

/// One play found in a song's records: the mode record and the play's index in it.
struct SavedPlay {
    GameSongSavedModeData* mode = nullptr;
    std::size_t index = 0;
};

/// The four mode records of a saved song, one per game mode at the index of its value, with the queries that both
/// editions' song records share.
class SavedSongModes {
public:
    static constexpr std::size_t c_ModeCount = 4;

    /// Four records, each with "mo" set to its index.
    static std::vector<GameSongSavedModeData> MakeDefault();
    /// Adds the mode records that a text left out, so that every mode has its record.
    static void Complete(std::vector<GameSongSavedModeData>& modes);

    /// The record of a mode 0 to 3; null for any other value, Any included.
    static GameSongSavedModeData* ByMode(std::vector<GameSongSavedModeData>& modes, GameModes mode);
    static bool LaunchedOnce(const std::vector<GameSongSavedModeData>& modes);
    /// For Any, whether any mode was played.
    static bool PlayedOnce(const std::vector<GameSongSavedModeData>& modes, GameModes mode);
    static bool PlayedOnceKaraokeHub(const std::vector<GameSongSavedModeData>& modes);
    static std::int32_t TotalNumPlayed(const std::vector<GameSongSavedModeData>& modes);
    static bool ShouldSaveOnline(const std::vector<GameSongSavedModeData>& modes);
    /// The first play of that second, modes in value order.
    static std::optional<SavedPlay> RetrievePlayDate(std::vector<GameSongSavedModeData>& modes,
                                                     const Engine::DateTime& time);
    static void FlagAsLongTermSaved(std::vector<GameSongSavedModeData>& modes, const Engine::DateTime& time);
    static void RemovePlay(std::vector<GameSongSavedModeData>& modes, const JsonDateTime& time);
};

}  // namespace Quorvel
