/*
 * Keeps an ordered song list in memory and exchanges it with a save record of one of two types.
 * Load keeps the record and turns its ids into catalogue songs; Save writes the ids back into that
 * same record, or into a new one. The edition taken at construction picks the catalogue and the
 * record type that Save writes. Lookups match by song id, removal by object.
 */
#include "game/playlists/Playlist.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

// An entry whose song is gone matches nothing.
bool SameId(const Engine::Ref<GameSong>& entry, const GameSong& song) {
    const GameSong* present = entry.Get();
    return present && present->SongId() == song.SongId();
}

template <class Record>
std::vector<Engine::Ref<GameSong>> SongsOf(const Record& record, Engine::Edition edition) {
    // Ids that the catalogue lacks are left out and the rest keep their order, so positions can
    // differ from those in the record. Without a catalogue the list is empty. Only the 2024
    // edition logs the ids it leaves out.
    std::vector<Engine::Ref<GameSong>> songs;
    const GameSongDatabase* catalogue = GameSongDatabase::Instance(edition);
    for (const std::string& id : record.songs) {
        Engine::Ref<GameSong> song = catalogue ? catalogue->GetSongById(id) : nullptr;
        if (song) {
            songs.push_back(std::move(song));
        } else if (edition == Engine::Edition::ZR2024) {
            Engine::Log::Error(id + " doesn't exist");
        }
    }
    return songs;
}

template <class Record>
void WriteInto(Record& record, const std::string& name, const std::vector<Engine::Ref<GameSong>>& songs) {
    record.name = name;
    // Emptied first, so that saving again replaces the ids instead of appending them. Repeated
    // songs are written as often as they occur.
    record.songs.clear();
    for (const Engine::Ref<GameSong>& song : songs) {
        if (const GameSong* present = song.Get()) {
            record.songs.push_back(present->SongId());
        }
    }
}

}  // namespace

Playlist::Playlist(bool custom) : m_Edition(Engine::CreationEdition()), m_Custom(custom) {}

Playlist::Playlist(bool custom, std::string name)
    : m_Edition(Engine::CreationEdition()), m_Custom(custom), m_Name(std::move(name)) {}

Playlist::~Playlist() = default;

bool Playlist::Contains(const GameSong* song) const {
    return IndexOf(song) >= 0;
}

bool Playlist::TryGetIndex(const GameSong* song, int& index) const {
    if (song == nullptr) {
        index = -1;
        return false;
    }
    index = IndexOf(song);
    if (index < 0) {
        index = static_cast<int>(m_Songs.size());
        return false;
    }
    return true;
}

int Playlist::IndexOf(const GameSong* song) const {
    if (song == nullptr) {
        return -1;
    }
    const auto found = std::find_if(m_Songs.begin(), m_Songs.end(),
                                    [song](const Engine::Ref<GameSong>& entry) { return SameId(entry, *song); });
    return found == m_Songs.end() ? -1 : static_cast<int>(found - m_Songs.begin());
}

void Playlist::AddSong(Engine::Ref<GameSong> song) {
    m_Songs.push_back(std::move(song));
}

bool Playlist::RemoveSong(const GameSong* song) {
    // Compares objects, not ids: another object with the same id is found by IndexOf but not
    // removed here. The null test below is needed because a null argument could match an empty
    // entry.
    const auto found = std::find_if(m_Songs.begin(), m_Songs.end(),
                                    [song](const Engine::Ref<GameSong>& entry) { return entry.Get() == song; });
    if (song == nullptr || found == m_Songs.end()) {
        return false;
    }
    m_Songs.erase(found);
    return true;
}

bool Playlist::Reorder(int oldIndex, int newIndex) {
    const auto inBounds = [this](int index) { return index >= 0 && index < static_cast<int>(m_Songs.size()); };
    if (oldIndex == newIndex || !inBounds(oldIndex) || !inBounds(newIndex)) {
        return false;
    }
    // Held in a local, since the erase removes the entry. Moving 0 to 2 in A, B, C, D leaves B, C,
    // D and then gives B, C, A, D, so the song ends exactly at `newIndex` in either direction.
    Engine::Ref<GameSong> moved = m_Songs[oldIndex];
    m_Songs.erase(m_Songs.begin() + oldIndex);
    m_Songs.insert(m_Songs.begin() + newIndex, std::move(moved));
    return true;
}

void Playlist::Delete() {
    if (m_SavedData) {
        m_SavedData->Delete();
        // With the record forgotten, a later Save makes a new one from the name and songs still in
        // memory.
        m_SavedData.reset();
    }
    if (m_SavedData2024) {
        m_SavedData2024->Delete();
        m_SavedData2024.reset();
    }
}

void Playlist::Load(std::shared_ptr<PlaylistSavedData> record) {
    // The record must not be null, as it is read at once. It stays shared with the playlist, so
    // Save updates it in place.
    m_SavedData = std::move(record);
    m_Name = m_SavedData->name;
    m_Songs = SongsOf(*m_SavedData, m_Edition);
}

void Playlist::Load(std::shared_ptr<ZR2024::PlaylistSavedData> record) {
    m_SavedData2024 = std::move(record);
    m_Name = m_SavedData2024->name;
    m_Songs = SongsOf(*m_SavedData2024, m_Edition);
}

void Playlist::Save() {
    if (m_Edition == Engine::Edition::ZR2024) {
        if (!m_SavedData2024) {
            m_SavedData2024 = ZR2024::PlaylistSavedData::Create(m_Name);
        }
        WriteInto(*m_SavedData2024, m_Name, m_Songs);
        return;
    }
    if (!m_SavedData) {
        m_SavedData = PlaylistSavedData::Create(m_Name);
    }
    WriteInto(*m_SavedData, m_Name, m_Songs);
}

PlaylistOfTheWeek::PlaylistOfTheWeek() : Playlist(false, Term("KaraokeSongSelection/PlaylistOfTheWeek").Localized()) {}

}  // namespace Quorvel
