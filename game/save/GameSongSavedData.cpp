/*
 * Maps a song record to its short text names and adds new records to the current save's songs.
 */
#include "game/save/GameSongSavedData.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {

void GameSongSavedData::Describe(Engine::TypeBuilder<GameSongSavedData>& type) {
    type.Field("id", &GameSongSavedData::id);
    type.Field("nw", &GameSongSavedData::isNew);
    type.Field("d", &GameSongSavedData::modes);
    type.KeepUnknown(&GameSongSavedData::unknown);
    // Runs after the members are read, because the list in the text may differ from the default
    // mode records.
    type.AfterLoad([](GameSongSavedData& song) { SavedSongModes::Complete(song.modes); });
}

std::shared_ptr<GameSongSavedData> GameSongSavedData::Create(std::string id) {
    auto song = std::make_shared<GameSongSavedData>();
    song->id = std::move(id);
    CurrentSave().saveSongs.Add(song);
    return song;
}

}  // namespace Quorvel
