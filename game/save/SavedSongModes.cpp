/*
 * Builds, completes and queries the list of mode records that a saved song holds. A record's place
 * in the list is its mode's value, so lookups index and don't search by `mode`, and `Complete`
 * must keep that order. The play operations share `RetrievePlayDate`, which gives the mode record
 * and index that flagging and removing then act on.
 */
#include "game/save/SavedSongModes.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>

namespace Quorvel {

std::vector<GameSongSavedModeData> SavedSongModes::MakeDefault() {
    std::vector<GameSongSavedModeData> modes;
    Complete(modes);
    return modes;
}

void SavedSongModes::Complete(std::vector<GameSongSavedModeData>& modes) {
    // Only the tail is filled: a list of two gets modes 2 and 3, while records already there keep
    // their values and a longer list is not cut.
    while (modes.size() < c_ModeCount) {
        GameSongSavedModeData data;
        data.mode = static_cast<GameModes>(modes.size());
        modes.push_back(std::move(data));
    }
}

GameSongSavedModeData* SavedSongModes::ByMode(std::vector<GameSongSavedModeData>& modes, GameModes mode) {
    const auto index = static_cast<std::int32_t>(mode);
    // Any (-1) fails the first test. The `min` bounds the index by both the list and the four
    // modes, so index 3 in a list of three gives null.
    if (index < 0 || index >= static_cast<std::int32_t>(std::min(modes.size(), c_ModeCount))) {
        return nullptr;
    }
    return &modes[static_cast<std::size_t>(index)];
}

bool SavedSongModes::LaunchedOnce(const std::vector<GameSongSavedModeData>& modes) {
    return std::any_of(modes.begin(), modes.end(), [](const auto& data) { return data.numLaunched >= 1; });
}

bool SavedSongModes::PlayedOnce(const std::vector<GameSongSavedModeData>& modes, GameModes mode) {
    if (mode == GameModes::Any) {
        return std::any_of(modes.begin(), modes.end(), [](const auto& data) { return data.numPlayed > 0; });
    }
    const auto index = static_cast<std::size_t>(mode);
    return index < modes.size() && modes[index].numPlayed > 0;
}

bool SavedSongModes::PlayedOnceKaraokeHub(const std::vector<GameSongSavedModeData>& modes) {
    return PlayedOnce(modes, GameModes::Classic) || PlayedOnce(modes, GameModes::Feat);
}

std::int32_t SavedSongModes::TotalNumPlayed(const std::vector<GameSongSavedModeData>& modes) {
    std::int32_t total = 0;
    for (const GameSongSavedModeData& data : modes) {
        // The sum stops at the type's limit where plain addition would overflow.
        total = Engine::Mathf::SaturatingAdd(total, data.numPlayed);
    }
    return total;
}

bool SavedSongModes::ShouldSaveOnline(const std::vector<GameSongSavedModeData>& modes) {
    return std::any_of(modes.begin(), modes.end(), [](const auto& data) { return data.ShouldSaveOnline(); });
}

std::optional<SavedPlay> SavedSongModes::RetrievePlayDate(std::vector<GameSongSavedModeData>& modes,
                                                          const Engine::DateTime& time) {
    // Converted once, before the search, so a local time is compared as UTC.
    const Engine::DateTime wanted = time.Kind() == Engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    for (GameSongSavedModeData& data : modes) {
        for (std::size_t index = 0; index < data.datesPlayed.size(); ++index) {
            if (data.datesPlayed[index].ToDateTime() == wanted) {
                // Points into `modes`, so it must be used before that list grows or is freed.
                return SavedPlay{&data, index};
            }
        }
    }
    return std::nullopt;
}

void SavedSongModes::FlagAsLongTermSaved(std::vector<GameSongSavedModeData>& modes, const Engine::DateTime& time) {
    if (const std::optional<SavedPlay> play = RetrievePlayDate(modes, time)) {
        // The index was found in `datesPlayed`, so `datesSaved` must keep an entry at the same
        // place.
        play->mode->datesSaved[play->index] = true;
    }
}

void SavedSongModes::RemovePlay(std::vector<GameSongSavedModeData>& modes, const JsonDateTime& time) {
    if (const std::optional<SavedPlay> play = RetrievePlayDate(modes, time.ToDateTime())) {
        play->mode->RemovePlayDate(play->index);
    }
}

}  // namespace Quorvel
