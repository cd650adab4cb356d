#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/PlayHistory.h"

namespace Quorvel::ZR2024 {

/// The saved results of one song in the 2024 save: one record per game mode, without a new-song mark.
struct GameSongSavedData {
    static void Describe(Engine::TypeBuilder<GameSongSavedData>& type);

    /// A new record, appended to the songs of the current 2024 save.
    static std::shared_ptr<GameSongSavedData> Create(std::string id);

    std::vector<GameSongSavedModeData>& Modes() { return data; }
    GameSongSavedModeData* SongDataByMode(GameModes mode) { return SavedSongModes::ByMode(data, mode); }
    bool LaunchedOnce() const { return SavedSongModes::LaunchedOnce(data); }
    bool PlayedOnce(GameModes mode) const { return SavedSongModes::PlayedOnce(data, mode); }
    bool PlayedOnceKaraokeHub() const { return SavedSongModes::PlayedOnceKaraokeHub(data); }
    std::int32_t TotalNumPlayed() const { return SavedSongModes::TotalNumPlayed(data); }
    bool ShouldSaveOnline() const { return SavedSongModes::ShouldSaveOnline(data); }
    std::optional<SavedPlay> RetrievePlayDate(const Engine::DateTime& time) {
        return SavedSongModes::RetrievePlayDate(data, time);
    }
    void FlagAsLongTermSaved(const Engine::DateTime& time) { SavedSongModes::FlagAsLongTermSaved(data, time); }
    void RemovePlay(const JsonDateTime& time) { SavedSongModes::RemovePlay(data, time); }

    std::string id;
    std::vector<GameSongSavedModeData> data = SavedSongModes::MakeDefault();
    Engine::Node unknown;
};

/// The 2024 "savesongs": one list of songs. Read only by the phone.
struct SaveSongs {
    static void Describe(Engine::TypeBuilder<SaveSongs>& type);

    using History = PlayHistory<GameSongSavedData>;
    static constexpr std::size_t c_ClearSongsHistoryCount = History::c_ClearSongsHistoryCount;

    void InitNewElements() {}

    /// The plays not archived yet, for long-term saving.
    std::vector<SongPlayedLongTermData> GenerateLongTermSaveData() { return History::GenerateLongTermSaveData(All()); }
    void FlagAsLongTermSaved(const std::vector<SongPlayedLongTermData>& plays) {
        History::FlagAsLongTermSaved(All(), plays);
    }
    void PurgePlayedSongs() { History::PurgePlayedSongs(All(), temporaryPlays); }
    void ClearOldPlays() { History::ClearOldPlays(All(), temporaryPlays); }
    void PopulateTmpPlayedSongs(PopulatePlayedSongsMode mode) { History::Populate(All(), mode, temporaryPlays); }

    std::vector<std::shared_ptr<GameSongSavedData>> savedSongs;
    std::vector<TemporaryPlay> temporaryPlays;  // rebuilt by each selection, never written
    Engine::Node unknown;

private:
    History::Buckets All() { return {&savedSongs}; }
};

}  // namespace Quorvel::ZR2024
