/*
 * Answers a catalogue song's result queries by finding its record for the song's edition and
 * passing it to the overloads in the header. Those overloads turn a missing record into 0, so no
 * query here tests for one.
 */
#include "game/save/SavedDataUtils.h"

#include "game/save/GameSongSavedData.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/songs/GameSong.h"

namespace Quorvel {
namespace {

/// Hands the song's saved record of its edition, or none, to `read`.
template <class Read>
auto WithSavedRecord(GameSong* song, Read read) {
    if (song == nullptr) {
        // The null needs a record type, since `read` takes `auto*`; either edition's type would
        // do, as the overloads return 0 before using it.
        return read(static_cast<GameSongSavedData*>(nullptr));
    }
    if (song->GetEdition() == Engine::Edition::ZR2024) {
        return read(song->GetSavedData2024().get());
    }
    return read(song->GetSavedData().get());
}

}  // namespace

std::int32_t SavedDataUtils::GetNumPlayedForSong(GameSong* song, GameModes mode) {
    return WithSavedRecord(song, [mode](auto* saved) { return GetNumPlayedForSong(saved, mode); });
}

std::int32_t SavedDataUtils::GetBestScoreForSong(GameSong* song, GameModes mode) {
    return WithSavedRecord(song, [mode](auto* saved) { return GetBestScoreForSong(saved, mode); });
}

std::int32_t SavedDataUtils::GetBestNbMedalsForSong(GameSong* song, GameModes mode) {
    return WithSavedRecord(song, [mode](auto* saved) { return GetBestNbMedalsForSong(saved, mode); });
}

float SavedDataUtils::GetBestPercentForSong(GameSong* song, GameModes mode) {
    return WithSavedRecord(song, [mode](auto* saved) { return GetPercentScoreForSong(saved, mode); });
}

}  // namespace Quorvel
