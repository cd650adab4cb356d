/*
 * Ties a catalogue song to its saved results and feat settings, with the song's edition deciding
 * which save is read. The 2025 lookups keep their record in savedData, while the 2024 ones search
 * the current save on each call and keep nothing. SavedModes hides that difference, and the
 * launched, played and medal queries build on it.
 */
#include "game/songs/GameSong.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/songs/feat/FeatSongInfoDatabase.h"
#include "game/sound/files/SongPreview.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameSong> c_GameSongType("Quorvel.GameSong");

}  // namespace

void GameSong::Describe(Engine::TypeBuilder<GameSong>& type) {
    type.Field("Artist", &GameSong::Artist);
    type.Field("Title", &GameSong::Title);
    type.Field("Year", &GameSong::Year);
    type.Field("Difficulty_", &GameSong::Difficulty_);
    type.Field("Genre_", &GameSong::Genre_);
    type.Field("Gender_", &GameSong::Gender_);
    type.Field("CoopFriendly", &GameSong::CoopFriendly);
    type.Field("Timeless", &GameSong::Timeless);
    type.Field("Themes", &GameSong::m_Themes);
    type.Field("ForceUpdateDownloadCache", &GameSong::ForceUpdateDownloadCache);
}

GameSong::GameSong() = default;
GameSong::~GameSong() = default;

// The stored numbers carry no edition, and the cast reads them in the 2025 numbering without
// checking the song's edition.
GameSong::Theme GameSong::GetFirstThemeOrDefault() const {
    return m_Themes.empty() ? Theme::Count : static_cast<Theme>(m_Themes.front());
}

std::vector<GameSong::Theme> GameSong::Themes() const {
    std::vector<Theme> themes;
    for (const std::int32_t value : m_Themes) {
        themes.push_back(static_cast<Theme>(value));
    }
    return themes;
}

std::vector<ZR2024::Theme> GameSong::Themes2024() const {
    std::vector<ZR2024::Theme> themes;
    for (const std::int32_t value : m_Themes) {
        themes.push_back(static_cast<ZR2024::Theme>(value));
    }
    return themes;
}

// Answers in a fixed order: the save's record, then one made by GetOrCreateSavedData, else null.
// Both kinds sit in savedData, and m_SavedDataMadeHere tells them apart.
std::shared_ptr<GameSongSavedData> GameSong::GetSavedData() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return nullptr;
    }
    // Each load replaces the save's records, so the current save is asked every time.
    if (std::shared_ptr<GameSongSavedData> found = CurrentSave().saveSongs.Find(SongId())) {
        // A different record in the save replaces the held one, even one made here. If the made
        // record itself has entered the save, the flag stays set, and the record still answers
        // when a later load lacks it.
        if (found != savedData) {
            savedData = found;
            m_SavedDataMadeHere = false;
        }
        return savedData;
    }
    if (savedData && m_SavedDataMadeHere) {
        return savedData;
    }
    // The held record came from a save that no longer has it, so it is dropped.
    savedData = nullptr;
    return nullptr;
}

std::shared_ptr<GameSongSavedData> GameSong::GetOrCreateSavedData() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return nullptr;
    }
    if (std::shared_ptr<GameSongSavedData> found = GetSavedData()) {
        return found;
    }
    savedData = GameSongSavedData::Create(SongId());
    // Without this flag the next GetSavedData would drop the new record, as long as the save does
    // not hold it.
    m_SavedDataMadeHere = true;
    return savedData;
}

std::shared_ptr<ZR2024::GameSongSavedData> GameSong::GetSavedData2024() {
    if (GetEdition() != Engine::Edition::ZR2024) {
        return nullptr;
    }
    for (const std::shared_ptr<ZR2024::GameSongSavedData>& song : ZR2024::CurrentSave().saveSongs.savedSongs) {
        if (song && song->id == SongId()) {
            return song;
        }
    }
    return nullptr;
}

std::shared_ptr<ZR2024::GameSongSavedData> GameSong::GetOrCreateSavedData2024() {
    if (GetEdition() != Engine::Edition::ZR2024) {
        return nullptr;
    }
    if (std::shared_ptr<ZR2024::GameSongSavedData> found = GetSavedData2024()) {
        return found;
    }
    // The new record is not kept in the song: GetSavedData2024 finds it only if it is in the
    // save's list.
    return ZR2024::GameSongSavedData::Create(SongId());
}

// The pointer leads into a record that the local shared pointer stops holding on return. Use it at
// once and do not keep it across a load, which may release the record.
std::vector<GameSongSavedModeData>* GameSong::SavedModes() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const std::shared_ptr<ZR2024::GameSongSavedData> saved = GetSavedData2024();
        return saved ? &saved->Modes() : nullptr;
    }
    const std::shared_ptr<GameSongSavedData> saved = GetSavedData();
    return saved ? &saved->Modes() : nullptr;
}

bool GameSong::IsNew() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return false;
    }
    if (!Sub || !CurrentSave().saveCore.everRetrievedSongs) {
        return false;
    }
    // Creates the record when there is none, so this query can change savedData. The 2024 case,
    // where the call gives null, has already returned above.
    return GetOrCreateSavedData()->isNew;
}

bool GameSong::IsFavorite() const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return false;
    }
    const std::vector<std::string>& favourites = CurrentSave().saveSharedReadable.favSongs;
    return std::find(favourites.begin(), favourites.end(), SongId()) != favourites.end();
}

bool GameSong::LaunchedOnce() {
    const std::vector<GameSongSavedModeData>* modes = SavedModes();
    return modes && SavedSongModes::LaunchedOnce(*modes);
}

bool GameSong::PlayedOnce(GameModes mode) {
    const std::vector<GameSongSavedModeData>* modes = SavedModes();
    return modes && SavedSongModes::PlayedOnce(*modes, mode);
}

bool GameSong::PlayedOnceKaraokeHub() {
    const std::vector<GameSongSavedModeData>* modes = SavedModes();
    return modes && SavedSongModes::PlayedOnceKaraokeHub(*modes);
}

std::int32_t GameSong::GetNumMedals(GameModes mode) {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return 0;
    }
    if (mode != GameModes::Classic && mode != GameModes::Feat) {
        return 0;
    }
    std::vector<GameSongSavedModeData>* modes = SavedModes();
    if (!modes) {
        return 0;
    }
    const GameSongSavedModeData* data = SavedSongModes::ByMode(*modes, mode);
    // A mode without a record counts as 0, the same as a song without saved results.
    return data ? data->maxMedal : 0;
}

FeatSongInfo* GameSong::GetFeatSongInfo() {
    // The 2024 database is asked for whatever the song's own edition. Without one this gives null,
    // and the two setters below do nothing.
    FeatSongInfoDatabase* database = FeatSongInfoDatabase::Instance(Engine::Edition::ZR2024);
    return database ? &database->GetSongInfo(*this) : nullptr;
}

void GameSong::SetFeatDistributionSeed(int numberOfPlayers, int value) {
    if (FeatSongInfoDatabase* database = FeatSongInfoDatabase::Instance(Engine::Edition::ZR2024)) {
        database->SetSongSeed(*this, numberOfPlayers, value);
    }
}

void GameSong::SetCanSwapVoices(bool value) {
    if (FeatSongInfoDatabase* database = FeatSongInfoDatabase::Instance(Engine::Edition::ZR2024)) {
        database->SetCanSwapVoices(*this, value);
    }
}

}  // namespace Quorvel
