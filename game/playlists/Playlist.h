#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"

namespace Quorvel {

class GameSong;
struct PlaylistSavedData;

namespace ZR2024 {
struct PlaylistSavedData;
}  // namespace ZR2024

/// A list of catalogue songs with a name, in memory until `Save` puts it into the current save of its edition as a
/// record of saved song ids. Songs are compared by id; the same song may stand several times. Both editions; the
/// edition is the one current when it is made. Main thread only.
class Playlist {
public:
    explicit Playlist(bool custom);
    Playlist(bool custom, std::string name);
    virtual ~Playlist();

    bool Custom() const { return m_Custom; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int NumPlayedThisSession() const { return m_NumPlayedThisSession; }
    void SetNumPlayedThisSession(int count) { m_NumPlayedThisSession = count; }
    const std::vector<Engine::Ref<GameSong>>& Songs() const { return m_Songs; }
    /// None while it was never saved.
    const std::shared_ptr<PlaylistSavedData>& SavedData() const { return m_SavedData; }
    const std::shared_ptr<ZR2024::PlaylistSavedData>& SavedData2024() const { return m_SavedData2024; }

    bool Contains(const GameSong* song) const;
    /// False with -1 for no song, false with the song count when it is absent.
    bool TryGetIndex(const GameSong* song, int& index) const;
    int IndexOf(const GameSong* song) const;
    void AddSong(Engine::Ref<GameSong> song);
    /// Removes the first entry that is this very song object.
    bool RemoveSong(const GameSong* song);
    /// Moves a song, shifting those in between toward `oldIndex`; false for equal or outside positions.
    bool Reorder(int oldIndex, int newIndex);
    /// Removes its record from the save and forgets it; the playlist stays usable.
    void Delete();
    /// Takes the record's name and its songs that the catalogue holds, in order.
    void Load(std::shared_ptr<PlaylistSavedData> record);
    void Load(std::shared_ptr<ZR2024::PlaylistSavedData> record);
    /// Writes its name and song ids into its record, made and appended to the save when it has none.
    void Save();

private:
    Engine::Edition m_Edition;
    bool m_Custom = false;
    std::string m_Name;
    int m_NumPlayedThisSession = 0;
    std::vector<Engine::Ref<GameSong>> m_Songs;
    std::shared_ptr<PlaylistSavedData> m_SavedData;
    std::shared_ptr<ZR2024::PlaylistSavedData> m_SavedData2024;
};

/// The weekly selection: not custom, named by the current language's "KaraokeSongSelection/PlaylistOfTheWeek".
class PlaylistOfTheWeek : public Playlist {
public:
    PlaylistOfTheWeek();
};

}  // namespace Quorvel
