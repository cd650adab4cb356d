/*
 * Keeps one song catalogue per edition, fills it from the online list and answers lookups and
 * counts over it. Instance loads the packaged asset on first use; RetrieveCdnSongs then downloads
 * the list, and OnRetrieved imports it into the same items, raises the edition's event and calls
 * the caller back. In the 2025 edition the first retrieval also marks the songs as seen, which
 * needs both the import and the player's save: whichever comes second, OnRetrieved or SetSaveRead,
 * runs MarkSongsSeen. The save action should be set before that moment, since the marks are
 * written through it. Lookups and tallies walk the items and skip null entries.
 */
#include "game/songs/GameSongDatabase.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SavedDataUtils.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSongPackCatalogue.h"
#include "game/songs/SingableImporter.h"
#include "online/constants/zr2024/GameConstants.h"
#include "online/constants/zr2025/GameConstants.h"
#include "online/downloads/JsonDownloadRequest.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameSongDatabase> c_GameSongDatabaseType("Quorvel.GameSongDatabase");

// The event sits beside the instance and not inside it, so listeners stay subscribed when
// SetInstance swaps the catalogue or when it goes away.
struct DatabaseStatics {
    Engine::Ref<GameSongDatabase> instance;
    Engine::Event<bool> onRetrievedSongs;
};

/// The hand-over between the catalogue and the save store; only the 2025 line marks songs as seen.
struct SaveLink {
    std::function<void()> save;
    // False until the store reports the player's save, and false again when it calls
    // SetSaveRead(false); while it is false, marks are held back.
    bool saveRead = false;
};

Engine::PerEdition<DatabaseStatics>& Statics() {
    return Engine::ProcessState<Engine::PerEdition<DatabaseStatics>>();
}

SaveLink& Link() {
    return Engine::ProcessState<SaveLink>();
}

std::string SubSongsListUrl(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return ::ZR2024::QBGame::GameConstants().SubSongsListUrl;
    }
    return QBGame::GameConstants().SubSongsListUrl;
}

std::string ResultName(Engine::WebResult result) {
    return Engine::EnumName(result);
}

}  // namespace

void GameSongDatabase::Describe(Engine::TypeBuilder<GameSongDatabase>& /*type*/) {}

const char* GameSongDatabase::GameSongDatabaseResourcesPath(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024 ? "Database/ZR2024_GameSongDatabase" : "Database/GameSongDatabase";
}

// A failed load is not remembered: the next call tries again and logs again. Callers must handle
// null.
GameSongDatabase* GameSongDatabase::Instance(Engine::Edition edition) {
    Engine::Ref<GameSongDatabase>& instance = Statics()[edition].instance;
    if (!instance) {
        // The scope covers the load, so code in it that asks for the creation edition gets the
        // edition requested here, not the caller's.
        const Engine::EditionScope scope(edition);
        instance = Engine::Assets::Load<GameSongDatabase>(GameSongDatabaseResourcesPath(edition));
        if (!instance) {
            Engine::Log::Error("Songs Database Error : Please create database using Build Setup");
            return nullptr;
        }
        GameSongPackCatalogue::Register(edition);
    }
    return instance.Get();
}

// Passing null drops the catalogue, and the next Instance call loads the packaged one again.
void GameSongDatabase::SetInstance(Engine::Edition edition, GameSongDatabase* database) {
    Statics()[edition].instance = database;
    if (database) {
        GameSongPackCatalogue::Register(edition);
    }
}

Engine::Event<bool>& GameSongDatabase::onRetrievedSongs(Engine::Edition edition) {
    return Statics()[edition].onRetrievedSongs;
}

void GameSongDatabase::SetSaveAction(std::function<void()> save) {
    Link().save = std::move(save);
}

// Turning the flag on also runs marks that were waiting. The stored instance is read directly,
// without loading one: a catalogue that does not exist has no marks pending.
void GameSongDatabase::SetSaveRead(bool read) {
    Link().saveRead = read;
    if (!read) {
        return;
    }
    const Engine::Ref<GameSongDatabase> database = Statics()[Engine::Edition::ZR2025].instance;
    if (database && database->m_MarkPending) {
        database->MarkSongsSeen();
    }
}

// Zero stands for "not counted yet", so a catalogue without base songs is counted again on each
// call, while any other count is kept.
std::int32_t GameSongDatabase::NumBaseSongs() {
    if (numBaseSongs == 0) {
        numBaseSongs = static_cast<std::int32_t>(std::count_if(
            items.begin(), items.end(), [](const Engine::Ref<GameSong>& song) { return song && !song->isDlc; }));
    }
    return numBaseSongs;
}

void GameSongDatabase::InitQv() {
    // Only the first entry is a candidate; when it is null, no later song is tried.
    if (items.empty() || !items.front()) {
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance();
        if (manager && !manager->CurrentGameSong) {
            manager->CurrentGameSong = items.front().Get();
        }
        return;
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (manager && !manager->CurrentGameSong()) {
        manager->SetCurrentGameSong(items.front().Get());
    }
}

void GameSongDatabase::RetrieveCdnSongs(OnRetrievedSongs callback) {
    // The edition is copied out because the answer may come after the catalogue is gone, when
    // GetEdition can no longer be asked, and the event to raise is found by edition.
    const Engine::Edition edition = GetEdition();
    const Engine::Ref<GameSongDatabase> self = this;
    PlayfabOnline::JsonDownloadRequest<MultiplayerShared::SKUConfig>::Send(
        SubSongsListUrl(edition),
        [self, edition, callback](Engine::WebResult outcome, std::shared_ptr<MultiplayerShared::SKUConfig> list,
                                  const std::string& error) {
            if (!self) {
                // The catalogue went away: listeners and the caller still learn that nothing arrived.
                onRetrievedSongs(edition).Raise(false);
                if (callback) {
                    callback(false);
                }
                return;
            }
            self->OnRetrieved(outcome, list.get(), error, callback);
        },
        false, std::nullopt,
        [edition](const std::string& address, std::function<void(const std::string&)> continuation) {
            if (PlayfabInstance* facade = PlayfabInstance::Instance(edition)) {
                facade->GetPrivateCDNAssetUrl(address, std::move(continuation));
                return;
            }
            // With no facade to sign the address, the continuation still runs, with an empty
            // address, so that the request is not left waiting.
            continuation(std::string());
        });
}

// Success and failure both end in the event first and the callback second, so listeners have
// reacted by the time the caller is told.
void GameSongDatabase::OnRetrieved(Engine::WebResult outcome, const MultiplayerShared::SKUConfig* list,
                                   const std::string& error, const OnRetrievedSongs& callback) {
    const Engine::Edition edition = GetEdition();
    std::string failure = error;
    if (outcome == Engine::WebResult::Success && list) {
        PlayfabInstance* facade = PlayfabInstance::Instance(edition);
        try {
            if (facade) {
                // The flag is added with OR, so flags that other retrievals have set stay.
                facade->SetRetrievedInfosStatus(facade->RetrievedInfosStatus() | RetrievedInfosStatusEnum::CdnSongs);
            }
            const std::optional<std::string> country = facade ? facade->GetCountryCode() : std::nullopt;
            // Without a facade no country is known and the blacklist applies. With one, the only
            // question is whether the country stands in the banned list.
            bool applyBlacklist = !country.has_value();
            if (facade) {
                const auto& banned = facade->UniversalBannedCountries();
                applyBlacklist = std::find(banned.begin(), banned.end(), country) != banned.end();
            }
            SingableImporter::ReadSongs(*list, items, true, applyBlacklist, edition);
            Changed();
            Engine::Log::Info("Cdn Songs Retrieved Success : Num GameSongs = " + std::to_string(items.size()));
            // Applies to the first retrieval of a 2025 save only; afterwards everRetrievedSongs is
            // true and songs that arrive later keep their new mark.
            if (edition == Engine::Edition::ZR2025 && !CurrentSave().saveCore.everRetrievedSongs) {
                // A save that is not the player's yet must not be marked and written over the real one.
                m_MarkPending = true;
                // The pending flag is set before this test, so when the save is not read yet,
                // SetSaveRead finds the flag later and finishes the work.
                if (Link().saveRead) {
                    MarkSongsSeen();
                }
            }
            onRetrievedSongs(edition).Raise(true);
            if (callback) {
                callback(true);
            }
            return;
        } catch (const std::exception& thrown) {
            // The import may have stopped halfway with some songs already in the list, so the
            // change is announced here too.
            Changed();
            failure = thrown.what();
            outcome = Engine::WebResult::DataProcessingError;
        }
    }
    // Reached with Success when the request succeeded but brought no list; the outcome is changed
    // so that the log line does not report an error named success.
    if (outcome == Engine::WebResult::Success) {
        outcome = Engine::WebResult::DataProcessingError;
    }
    Engine::Log::Error("Cdn Songs Retrieved Error : " + failure + " " + ResultName(outcome));
    onRetrievedSongs(edition).Raise(false);
    if (callback) {
        callback(false);
    }
}

// Runs the postponed marking against the save that is current now, which may not be the one that
// was current when the mark became pending.
void GameSongDatabase::MarkSongsSeen() {
    m_MarkPending = false;
    SaveCore& core = CurrentSave().saveCore;
    // The player's save may already hold the flag from an earlier session. Then its songs keep
    // their own marks and nothing is written.
    if (core.everRetrievedSongs) {
        return;
    }
    core.everRetrievedSongs = true;
    for (const Engine::Ref<GameSong>& song : items) {
        if (song) {
            // Songs without saved data get an entry here, so each song now in the list has its
            // mark stored.
            song->GetOrCreateSavedData()->isNew = false;
        }
    }
    // Called once after the loop, so all marks go into a single save. Without a save action the
    // marks stay in memory.
    if (Link().save) {
        Link().save();
    } else {
        Engine::Log::Warning("The songs are marked as seen, but no save store is there to write them");
    }
}

// A missing or empty id gives null without a search. If two songs share an id, the earlier one in
// the list is returned.
Engine::Ref<GameSong> GameSongDatabase::GetSongById(const std::optional<std::string>& id) const {
    if (!id || id->empty()) {
        return nullptr;
    }
    for (const Engine::Ref<GameSong>& song : items) {
        if (song && song->SongId() == *id) {
            return song;
        }
    }
    return nullptr;
}

Engine::Ref<GameSong> GameSongDatabase::GetSongByUid(std::uint32_t uid) const {
    for (const Engine::Ref<GameSong>& song : items) {
        if (song && song->Uid == uid) {
            return song;
        }
    }
    return nullptr;
}

bool GameSongDatabase::ContainsAny(const std::vector<std::string>* ids) const {
    if (!ids) {
        return false;
    }
    return std::any_of(ids->begin(), ids->end(), [this](const std::string& id) { return ContainsKey(id); });
}

// Counts entries of the given list, not distinct songs: {"a", "a"} with "a" in the catalogue gives
// 2. A null list counts as empty.
std::int32_t GameSongDatabase::GetExistingCount(const std::vector<std::string>* ids) const {
    if (!ids) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::count_if(ids->begin(), ids->end(), [this](const std::string& id) { return ContainsKey(id); }));
}

// Until the first retrieval has been marked the answer is 0, since no song has been marked as seen
// before that. Reading the mark can create a song's saved data, so this is not a pure read.
std::int32_t GameSongDatabase::GetNewSongsCount() {
    if (GetEdition() == Engine::Edition::ZR2024 || !CurrentSave().saveCore.everRetrievedSongs) {
        return 0;
    }
    std::int32_t count = 0;
    for (const Engine::Ref<GameSong>& song : items) {
        if (song && song->Sub && song->GetOrCreateSavedData()->isNew) {
            ++count;
        }
    }
    return count;
}

// Uses the same conditions as GetNewSongsCount but stops at the first match.
bool GameSongDatabase::HasNewSongs() {
    if (GetEdition() == Engine::Edition::ZR2024 || !CurrentSave().saveCore.everRetrievedSongs) {
        return false;
    }
    for (const Engine::Ref<GameSong>& song : items) {
        if (song && song->Sub && song->GetOrCreateSavedData()->isNew) {
            return true;
        }
    }
    return false;
}

std::int32_t GameSongDatabase::NumTotalMedals(GameModes mode) {
    std::int32_t total = 0;
    for (const Engine::Ref<GameSong>& song : items) {
        if (song) {
            // The addition stops at the limit of the 32-bit range, so damaged or huge saved counts
            // cannot wrap the total to a negative number.
            total = Engine::Mathf::SaturatingAdd(total, song->GetNumMedals(mode));
        }
    }
    return total;
}

std::int32_t GameSongDatabase::GetMaxRankS(GameModes mode) {
    std::int32_t count = 0;
    for (const Engine::Ref<GameSong>& song : items) {
        if (!song) {
            continue;
        }
        std::vector<GameSongSavedModeData>* modes = song->SavedModes();
        if (!modes) {
            continue;
        }
        // Any has no rank of its own here and is answered with the Classic results.
        const GameSongSavedModeData* data =
            SavedSongModes::ByMode(*modes, mode == GameModes::Any ? GameModes::Classic : mode);
        // A best medal of 5 counts and 4 does not; 5 is also the most that one mode gives per song
        // in MaxMedalsPerGameSong.
        if (data && data->maxMedal > 4) {
            ++count;
        }
    }
    return count;
}

std::int32_t GameSongDatabase::GetPlayedOnce() {
    std::int32_t count = 0;
    for (const Engine::Ref<GameSong>& song : items) {
        if (song && song->PlayedOnceKaraokeHub()) {
            ++count;
        }
    }
    return count;
}

// With 40 songs and mode Any the maximum is 40 * 10 = 400, so 100 medals give 0.25. The zero test
// keeps an empty catalogue from dividing by zero.
float GameSongDatabase::Progression(GameModes mode) {
    const std::int32_t maximum = MaxMedals(mode);
    if (maximum == 0) {
        return 0.0f;
    }
    return static_cast<float>(NumTotalMedals(mode)) / static_cast<float>(maximum);
}

std::int32_t GameSongDatabase::MaxMedals(GameModes mode) const {
    return static_cast<std::int32_t>(items.size()) * MaxMedalsPerGameSong(mode);
}

// The result is a plain number because the two editions have different theme enums; read it as
// ZR2024::Theme or Theme according to the edition.
std::int32_t GameSongDatabase::GetFavoriteTheme(GameModes mode) {
    const bool older = GetEdition() == Engine::Edition::ZR2024;
    const std::size_t themeCount = older ? 7 : 3;
    // Seven slots fit the larger edition, and 2025 uses the first three. The sums are 64-bit so
    // that many 32-bit play counts can be added without overflow.
    std::array<std::int64_t, 7> tallies{};
    for (const Engine::Ref<GameSong>& song : items) {
        if (!song) {
            continue;
        }
        std::vector<GameSongSavedModeData>* modes = song->SavedModes();
        if (!modes) {
            continue;
        }
        const GameSongSavedModeData* data = SavedSongModes::ByMode(*modes, mode);
        const std::int32_t plays = data ? data->numPlayed : 0;
        // A song with several themes adds its plays to each of them, so the tallies can sum to
        // more than the number of plays.
        for (const std::int32_t theme : song->ThemeValues()) {
            // Theme values outside the edition's range are skipped, which also keeps the index
            // inside the array.
            if (theme >= 0 && static_cast<std::size_t>(theme) < themeCount) {
                tallies[static_cast<std::size_t>(theme)] += plays;
            }
        }
    }
    std::int32_t favourite =
        older ? static_cast<std::int32_t>(ZR2024::Theme::Meme) : static_cast<std::int32_t>(Theme::Party);
    std::int64_t best = 0;
    for (std::size_t theme = 0; theme < themeCount; ++theme) {
        // The comparison is strict, which settles both special cases: {4, 9, 9} gives theme 1
        // because 9 does not beat 9, and all zeros never beat the starting 0, so the default
        // stays.
        if (tallies[theme] > best) {
            best = tallies[theme];
            favourite = static_cast<std::int32_t>(theme);
        }
    }
    return favourite;
}

}  // namespace Quorvel
