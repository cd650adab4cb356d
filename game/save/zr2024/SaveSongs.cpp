/*
 * Describes the 2024 song records and adds new ones to the current save.
 */
#include "game/save/zr2024/SaveSongs.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel::ZR2024 {

void GameSongSavedData::Describe(Engine::TypeBuilder<GameSongSavedData>& type) {
    type.Field("id", &GameSongSavedData::id);
    type.Field("data", &GameSongSavedData::data);
    type.KeepUnknown(&GameSongSavedData::unknown);
    // A list from a text may lack what `MakeDefault()` gives a new record, so it is completed
    // right after loading.
    type.AfterLoad([](GameSongSavedData& song) { SavedSongModes::Complete(song.data); });
}

std::shared_ptr<GameSongSavedData> GameSongSavedData::Create(std::string id) {
    auto song = std::make_shared<GameSongSavedData>();
    song->id = std::move(id);
    // The save and the caller share one record, so later edits by the caller reach the save. The
    // id is not looked up first: two calls with one id append two records.
    CurrentSave().saveSongs.savedSongs.push_back(song);
    return song;
}

void SaveSongs::Describe(Engine::TypeBuilder<SaveSongs>& type) {
    type.Field("SavedSongs", &SaveSongs::savedSongs);
    type.KeepUnknown(&SaveSongs::unknown);
}

}  // namespace Quorvel::ZR2024
