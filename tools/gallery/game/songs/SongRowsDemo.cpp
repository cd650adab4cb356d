#include "tools/gallery/game/songs/SongRowsDemo.h"

#include "engine/scene/GameObject.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/linkers/GameSongInfoLinker.h"

namespace Gallery {
namespace {

const Engine::Registered<SongRowsDemo> c_SongRowsDemoType("Gallery.SongRowsDemo");

}  // namespace

void SongRowsDemo::Describe(Engine::TypeBuilder<SongRowsDemo>&) {}

void SongRowsDemo::Start() {
    Quorvel::GameSongDatabase* catalogue = Quorvel::GameSongDatabase::Instance(GetEdition());
    if (!catalogue) {
        return;
    }
    const auto rows = GetGameObject()->GetComponentsInChildren<Quorvel::GameSongInfoLinker>();
    const auto& songs = catalogue->Songs();
    for (std::size_t index = 0; index < rows.size() && index < songs.size(); ++index) {
        rows[index]->SetValue(songs[index]);
    }
}

}  // namespace Gallery
