/*
 * Builds one database per edition on first use from the packaged asset, then serves lookups and
 * changes from a map keyed by song id. The record list is only the source of that map: reads and
 * setters go to the map, and indexing again rebuilds it from the list.
 */
#include "game/songs/feat/FeatSongInfoDatabase.h"

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "game/songs/GameSong.h"

namespace Quorvel {
namespace {

const Engine::Registered<FeatSongInfoDatabase> c_FeatSongInfoDatabaseType("FeatSongInfoDatabase");

struct FeatSongInfoStatics {
    Engine::Ref<FeatSongInfoDatabase> instance;
};

}  // namespace

void FeatSongInfoDatabase::Describe(Engine::TypeBuilder<FeatSongInfoDatabase>& type) {
    type.Field("songInfos", &FeatSongInfoDatabase::songInfos);
}

FeatSongInfoDatabase* FeatSongInfoDatabase::Instance(Engine::Edition edition) {
    Engine::Ref<FeatSongInfoDatabase>& instance =
        Engine::ProcessState<Engine::PerEdition<FeatSongInfoStatics>>()[edition].instance;
    if (!instance) {
        const Engine::EditionScope scope(edition);
        const Engine::Ref<FeatSongInfoDatabase> packaged = Engine::Assets::Load<FeatSongInfoDatabase>(DATABASE_PATH);
        // Nothing is stored on failure, so the next call tries the load again.
        if (!packaged) {
            Engine::Log::Error("FeatSongInfoDatabase instance does not exist");
            return nullptr;
        }
        // Both editions package the one file; each keeps the changes it makes in a copy of its own.
        instance = Engine::DataAsset::CreateInstance<FeatSongInfoDatabase>();
        instance->songInfos = packaged->songInfos;
        // Copying the records copies only their seed pointers. Each record gets an array of its
        // own here, or a seed set in one edition would show up in the packaged asset and in the
        // other edition. A null array becomes an empty one.
        for (FeatSongInfo& info : instance->songInfos) {
            info.seeds =
                std::make_shared<std::vector<std::int32_t>>(info.seeds ? *info.seeds : std::vector<std::int32_t>());
        }
        // Must come after the loop above, because the map's copies share whichever arrays the
        // records hold at this moment.
        instance->Init();
    }
    return instance.Get();
}

void FeatSongInfoDatabase::Init() {
    _songInfoBySongId.clear();
    for (const FeatSongInfo& info : songInfos) {
        _songInfoBySongId.insert_or_assign(info.songId, info);
    }
}

// The returned reference points into the map. Adding other songs leaves it valid, but indexing
// again clears the map and ends it.
FeatSongInfo& FeatSongInfoDatabase::GetSongInfo(const GameSong& song) {
    const std::string id = song.SongId();
    auto found = _songInfoBySongId.find(id);
    if (found == _songInfoBySongId.end()) {
        found = _songInfoBySongId.emplace(id, FeatSongInfo(id)).first;
    }
    return found->second;
}

void FeatSongInfoDatabase::SetSongInfo(const GameSong& song, FeatSongInfo info) {
    _songInfoBySongId.insert_or_assign(song.SongId(), std::move(info));
}

void FeatSongInfoDatabase::SetCanSwapVoices(const GameSong& song, bool canSwap) {
    GetSongInfo(song).canSwapVoices = canSwap;
}

void FeatSongInfoDatabase::SetSongSeed(const GameSong& song, int numberOfPlayers, int seed) {
    // Tested before the lookup, so an ignored call does not leave a default record behind.
    if (numberOfPlayers < 2 || numberOfPlayers > 4) {
        return;
    }
    // An indexed record shares its seed array with its entry in the list, so a seed written here
    // outlasts a new indexing. A changed swap flag does not, as it lives only in the map's copy.
    FeatSongInfo& info = GetSongInfo(song);
    if (!info.seeds) {
        info.seeds = std::make_shared<std::vector<std::int32_t>>();
    }
    // Missing seeds are filled with zeros and present ones kept: an array holding just 7 becomes
    // 7, 0, 0, and four players then write index 2.
    if (info.seeds->size() < 3) {
        info.seeds->resize(3, 0);
    }
    (*info.seeds)[static_cast<std::size_t>(numberOfPlayers - 2)] = seed;
}

}  // namespace Quorvel
