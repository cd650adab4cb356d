/*
 * Creates one row per entry under the parent, in the order of the answer. Both overloads end in
 * the optional-based Fill, which does the checks and the logging. Rows are not tracked or removed
 * here, so a second call adds a second set below the first.
 */
#include "game/onlinedisplays/LeaderboardDisplay.h"

#include <string>

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {

void LeaderboardDisplay::Describe(Engine::TypeBuilder<LeaderboardDisplay>& type) {
    type.Field("IndividualLeaderboardEntryPrefab", &LeaderboardDisplay::IndividualLeaderboardEntryPrefab);
    type.Field("individualLeaderboardEntryParent", &LeaderboardDisplay::individualLeaderboardEntryParent);
}

void LeaderboardDisplay::Fill(
    const std::optional<std::vector<std::optional<Backend::PlayerLeaderboardEntry>>>& leaderboard) {
    // An absent answer is an error, while an empty one is valid: it logs a count of 0 and adds no
    // rows.
    if (!leaderboard) {
        Engine::Log::Error("[LeaderboardDisplay].Fill Received null leaderboardDatas, shouldn't happen");
        return;
    }
    Engine::Log::Info("Received " + std::to_string(leaderboard->size()) + " leaderboard entries.");
    for (const std::optional<Backend::PlayerLeaderboardEntry>& entry : *leaderboard) {
        if (!entry) {
            Engine::Log::Error("[LeaderboardDisplay].Fill Received null Leaderboard Data, shouldn't happen");
            // Only the absent entry is dropped; the entries after it still get their rows.
            continue;
        }
        const Engine::Ref<IndividualLeaderboardEntry> row =
            Engine::Instantiate(IndividualLeaderboardEntryPrefab, individualLeaderboardEntryParent.Get());
        row->GetGameObject()->SetActive(true);
        // Moving each new row to the end keeps the rows in the order of the entries.
        row->GetTransform()->SetAsLastSibling();
        row->Fill(*entry);
    }
}

void LeaderboardDisplay::Fill(const Backend::GetLeaderboardResult& answer) {
    std::vector<std::optional<Backend::PlayerLeaderboardEntry>> entries(answer.Leaderboard.begin(),
                                                                        answer.Leaderboard.end());
    // The outer optional always holds a list here, so this path cannot end in the missing-answer
    // error.
    Fill(std::optional(std::move(entries)));
}

}  // namespace Quorvel
