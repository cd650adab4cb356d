/*
 * Picks and orders the songs for a high-score list and tells by comparison whether a row may stay,
 * without touching a row itself.
 */
#include "game/boardscreens/HighScoreRows.h"

#include <algorithm>

#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"

namespace Quorvel::HighScoreRows {

std::vector<Pick> Choose(const HighScoreManager::Songs& songs, const GameSongDatabase& database, int limit) {
    std::vector<Pick> kept;
    for (const auto& [songId, answer] : songs) {
        if (answer.score() == 0) {
            continue;
        }
        // Songs missing from the catalogue drop out before the cut, so they use up none of the
        // limit.
        if (const Engine::Ref<GameSong> song = database.GetSongById(songId)) {
            kept.push_back({song, answer});
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Pick& a, const Pick& b) { return a.answer.score() > b.answer.score(); });
    // A negative limit counts as 0; cast without the clamp, -1 would turn into a huge size. Limit
    // 2 on scores 300, 0, 500, 200 keeps 500 and 300.
    if (static_cast<int>(kept.size()) > std::max(limit, 0)) {
        kept.resize(static_cast<std::size_t>(std::max(limit, 0)));
    }
    return kept;
}

bool IsUnchanged(const Engine::Ref<GameSong>& keptSong, const std::string& keptPlayer, int keptScore,
                 const Engine::Ref<GameSong>& song, const std::string& player, int score) {
    if (!keptSong) {
        return false;
    }
    return score != 0 && !keptPlayer.empty() && song.Get() == keptSong.Get() && player == keptPlayer &&
           score == keptScore;
}

float Percent(const HighScoreManager::Song& answer) {
    if (answer.maxScore() == 0) {
        return 0.0f;
    }
    // Both sides are cast so that 45 of 60 gives 0.75 instead of an integer 0.
    return static_cast<float>(answer.score()) / static_cast<float>(answer.maxScore());
}

}  // namespace Quorvel::HighScoreRows
