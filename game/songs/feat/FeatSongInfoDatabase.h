#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Edition.h"
#include "game/songs/feat/FeatSongInfo.h"

namespace Quorvel {

class GameSong;

/// The duet settings of the songs, packaged as "FeatSongInfoDatabase", with a default record for any song it does not
/// list. Changes made at run time live in memory only. One instance per edition. Main thread only.
class FeatSongInfoDatabase : public Engine::DataAsset {
public:
    static constexpr const char* DATABASE_PATH = "FeatSongInfoDatabase";

    static void Describe(Engine::TypeBuilder<FeatSongInfoDatabase>& type);

    /// Loaded and indexed on first use; null, with an error line, while the resource is missing.
    static FeatSongInfoDatabase* Instance(Engine::Edition edition = Engine::CreationEdition());

    /// Indexes `songInfos` by song id; a later record of one id replaces an earlier one.
    void Init();

    /// The record stored under the song's id, stored as a default one first when there is none.
    FeatSongInfo& GetSongInfo(const GameSong& song);
    /// Stores under the song's id, whatever the record's own id.
    void SetSongInfo(const GameSong& song, FeatSongInfo info);
    void SetCanSwapVoices(const GameSong& song, bool canSwap);
    /// Ignored unless the number of players is 2, 3 or 4. A shorter seed array grows to three seeds first.
    void SetSongSeed(const GameSong& song, int numberOfPlayers, int seed);

    std::vector<FeatSongInfo> songInfos;

protected:
    void OnEnable() override { Init(); }

private:
    std::map<std::string, FeatSongInfo> _songInfoBySongId;
};

}  // namespace Quorvel
