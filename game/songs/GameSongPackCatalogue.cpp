#include "game/songs/GameSongPackCatalogue.h"

#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/SingableImporter.h"
#include "online/packs/DLCManager.h"

namespace Quorvel {

void GameSongPackCatalogue::Register(Engine::Edition edition) {
    DLCManager::SetCatalogue(edition, std::make_shared<GameSongPackCatalogue>(edition));
}

void GameSongPackCatalogue::Clear() {
    GameSongDatabase* catalogue = GameSongDatabase::Instance(m_Edition);
    if (catalogue == nullptr) {
        return;
    }
    const GameSongDatabase::Songs_t dropped = catalogue->Songs();
    catalogue->SetItems({});
    // A song that only the list held is found by nothing any more; it would stay in memory for good, and each
    // reading of the packs makes its songs anew.
    for (const Engine::Ref<GameSong>& song : dropped) {
        // One count is the song's own and one is this list's.
        if (song && song->GetLifetime().use_count() == 2) {
            Engine::DestroyImmediate(song.Get());
        }
    }
}

bool GameSongPackCatalogue::Contains(const std::string& id) const {
    const GameSongDatabase* catalogue = GameSongDatabase::Instance(m_Edition);
    return catalogue && catalogue->GetSongById(id);
}

std::string GameSongPackCatalogue::AddPackSong(const MultiplayerShared::Song& row, const std::string& dlcPath) {
    GameSongDatabase* catalogue = GameSongDatabase::Instance(m_Edition);
    if (!catalogue) {
        return row.id;
    }
    MultiplayerShared::SKUConfig pack;
    pack.songs = {std::make_shared<MultiplayerShared::Song>(row)};
    std::vector<Engine::Ref<GameSong>> read;
    SingableImporter::ReadSongs(pack, read, false, false, m_Edition);
    for (const Engine::Ref<GameSong>& song : read) {
        song->isDlc = true;
        song->dlcPath = dlcPath;
        if (!catalogue->GetSongById(song->SongId())) {
            catalogue->Songs().push_back(song);
        } else {
            Engine::Destroy(song.Get());
        }
    }
    return row.id;
}

}  // namespace Quorvel
