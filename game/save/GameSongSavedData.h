#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/SavedSongModes.h"

namespace Quorvel {

/// The saved results of one song in the 2025 save: a new-song mark and one record per game mode. Records live in
/// the buckets of `SaveSongs`; callers make one only when `SaveSongs::Find` found none for the id.
struct GameSongSavedData {
    static void Describe(Engine::TypeBuilder<GameSongSavedData>& type);

    /// A new record with its four mode records, added to the songs of the current save.
    static std::shared_ptr<GameSongSavedData> Create(std::string id);

    std::vector<GameSongSavedModeData>& Modes() { return modes; }
    GameSongSavedModeData* SongDataByMode(GameModes mode) { return SavedSongModes::ByMode(modes, mode); }
    bool LaunchedOnce() const { return SavedSongModes::LaunchedOnce(modes); }
    bool PlayedOnce(GameModes mode) const { return SavedSongModes::PlayedOnce(modes, mode); }
    bool PlayedOnceKaraokeHub() const { return SavedSongModes::PlayedOnceKaraokeHub(modes); }
    std::int32_t TotalNumPlayed() const { return SavedSongModes::TotalNumPlayed(modes); }
    bool ShouldSaveOnline() const { return SavedSongModes::ShouldSaveOnline(modes); }
    std::optional<SavedPlay> RetrievePlayDate(const Engine::DateTime& time) {
        return SavedSongModes::RetrievePlayDate(modes, time);
    }
    void FlagAsLongTermSaved(const Engine::DateTime& time) { SavedSongModes::FlagAsLongTermSaved(modes, time); }
    void RemovePlay(const JsonDateTime& time) { SavedSongModes::RemovePlay(modes, time); }

    std::string id;
    bool isNew = true;
    std::vector<GameSongSavedModeData> modes = SavedSongModes::MakeDefault();
    Engine::Node unknown;
};

}  // namespace Quorvel
