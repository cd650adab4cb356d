#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "engine/net/http/HttpMessages.h"
#include "game/binding/collections/DataAssetDictionaryReadOnly.h"
#include "game/enums/GameEnums.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

namespace MultiplayerShared {
struct SKUConfig;
}

/// The songs that the app knows for one edition: those of the packaged song lists, then those of the online list,
/// fetched after each sign-in. Screens look songs up by id and count medals, rank-S songs, plays and new songs over
/// it. The asset comes with the content; what is imported at run time lives in memory only. Lookups walk the list in
/// order. One catalogue per edition. Main thread only.
class GameSongDatabase
    : public DataAssets::Collections::DataAssetDictionaryReadOnly<std::optional<std::string>, Engine::Ref<GameSong>,
                                                                  Engine::Ref<GameSong>> {
public:
    using Songs_t = std::vector<Engine::Ref<GameSong>>;
    /// What a retrieval's caller is told: true on success.
    using OnRetrievedSongs = std::function<void(bool)>;

    static void Describe(Engine::TypeBuilder<GameSongDatabase>& type);

    /// "Database/GameSongDatabase", or "Database/ZR2024_GameSongDatabase".
    static const char* GameSongDatabaseResourcesPath(Engine::Edition edition);
    /// Loaded from the packaged resources on first use; null, with an error line, while it is missing.
    static GameSongDatabase* Instance(Engine::Edition edition = Engine::CreationEdition());
    static void SetInstance(Engine::Edition edition, GameSongDatabase* database);
    /// Raised after every online retrieval, true on success.
    static Engine::Event<bool>& onRetrievedSongs(Engine::Edition edition = Engine::CreationEdition());

    /// The store calls these. `SetSaveAction` gives the save that the first retrieval asks for; `SetSaveRead` says
    /// whether the current save is the player's, read from the backend. The first retrieval's marks wait for it.
    static void SetSaveAction(std::function<void()> save);
    static void SetSaveRead(bool read);

    Songs_t& Songs() { return items; }
    const Songs_t& Songs() const { return items; }

    /// Counted on the first read that finds no count kept; a kept count does not follow later changes.
    std::int32_t NumBaseSongs();
    /// Makes the first song the game manager's current one when it has none.
    void InitQv();
    /// Downloads and imports the online song list; the callback may be empty.
    void RetrieveCdnSongs(OnRetrievedSongs callback);

    Engine::Ref<GameSong> GetSongById(const std::optional<std::string>& id) const;
    Engine::Ref<GameSong> GetSongByUid(std::uint32_t uid) const;
    bool ContainsAny(const std::vector<std::string>* ids) const;
    std::int32_t GetExistingCount(const std::vector<std::string>* ids) const;

    /// 2025 only: online-list songs not seen yet, once the first retrieval has happened.
    std::int32_t GetNewSongsCount();
    bool HasNewSongs();

    std::int32_t NumTotalMedals(GameModes mode);
    std::int32_t GetMaxRankS(GameModes mode);
    std::int32_t GetPlayedOnce();
    /// 0 for an empty catalogue.
    float Progression(GameModes mode);
    std::int32_t MaxMedals(GameModes mode) const;
    static std::int32_t MaxMedalsPerGameSong(GameModes mode) { return mode == GameModes::Any ? 10 : 5; }
    /// The theme with the most plays in the mode, lower value on a tie; Party (2024: Meme) when nothing was played.
    std::int32_t GetFavoriteTheme(GameModes mode);

private:
    void OnRetrieved(Engine::WebResult outcome, const MultiplayerShared::SKUConfig* list, const std::string& error,
                     const OnRetrievedSongs& callback);
    /// Marks every song as seen and saves, once per save, after the player's save has been read.
    void MarkSongsSeen();

    std::int32_t numBaseSongs = 0;
    bool m_MarkPending = false;
};

}  // namespace Quorvel
