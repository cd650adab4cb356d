#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <variant>

#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "game/boards/HighScoreManager.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

class GameSongDatabase;

/// What the leaderboard screens of both editions share in their high-score lists: which songs get a row, in what
/// order, and which earlier row may stay as it is.
namespace HighScoreRows {

struct Pick {
    Engine::Ref<GameSong> song;
    HighScoreManager::Song answer;
};

/// The songs with points that the catalogue knows, most points first (ties keep the answer's order), at most
/// `limit` of them.
std::vector<Pick> Choose(const HighScoreManager::Songs& songs, const GameSongDatabase& database, int limit);

/// The score as a fraction of the song's maximum; 0 when the maximum is 0.
float Percent(const HighScoreManager::Song& answer);

/// Whether a row that keeps `keptSong`, `keptPlayer` and `keptScore` shows this very song, holder and score: never
/// for a row that keeps no song or no holder, nor for a score of 0.
bool IsUnchanged(const Engine::Ref<GameSong>& keptSong, const std::string& keptPlayer, int keptScore,
                 const Engine::Ref<GameSong>& song, const std::string& player, int score);

/// Shows the song's title and artist in the row, and its cover as the catalogue has it now (none while it
/// downloads); the row's `OnCoverGet` puts a cover that arrives later in place, if the row still exists.
template <typename Row>
void ShowSong(Row& row, GameSong& song) {
    if (row.songText) {
        row.songText->SetText(song.Title);
    }
    if (row.artistText) {
        row.artistText->SetText(song.Artist);
    }
    const Engine::Ref<Row> self(&row);
    const Engine::Ref<Engine::Texture2D> cover =
        song.GetTexture([self](const QuorvelDownloadHandler::Downloaded& downloaded) {
            const auto* picture = std::get_if<Engine::Ref<Engine::Texture2D>>(&downloaded);
            if (self && picture != nullptr) {
                self->OnCoverGet(*picture);
            }
        });
    if (row.coverImage) {
        row.coverImage->SetTexture(cover);
    }
}

/// Row `index` is kept, shown and counted as loaded when it already shows this very song, holder and score. Rows are
/// reused by position, so that a list that changed is refilled in its new order.
template <typename Row>
bool KeepRow(const std::vector<Engine::Ref<Row>>& rows, std::size_t index, const Pick& pick) {
    if (index >= rows.size() || !rows[index]) {
        return false;
    }
    const Engine::Ref<Row>& row = rows[index];
    if (!row->IsUnchanged(pick.song, pick.answer.player(), pick.answer.score())) {
        return false;
    }
    row->GetGameObject()->SetActive(true);
    row->UpdateLoading();
    return true;
}

/// Hides the rows from `index` on: what an earlier, longer list left.
template <typename Row>
void HideFrom(const std::vector<Engine::Ref<Row>>& rows, std::size_t index) {
    for (std::size_t k = index; k < rows.size(); ++k) {
        if (rows[k]) {
            rows[k]->GetGameObject()->SetActive(false);
        }
    }
}

}  // namespace HighScoreRows
}  // namespace Quorvel
