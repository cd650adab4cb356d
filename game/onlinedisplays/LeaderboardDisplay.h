#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas/RectTransform.h"
#include "game/onlinedisplays/IndividualLeaderboardEntry.h"

namespace Quorvel {

/// Fills a list of plain leaderboard rows from a backend answer, appending a row per entry after the rows already
/// there. A missing answer or entry is logged. Nothing in the app uses it; content may. Main thread only.
class LeaderboardDisplay {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardDisplay>& type);

    /// An absent entry stands for one that the answer left out.
    void Fill(const std::optional<std::vector<std::optional<Backend::PlayerLeaderboardEntry>>>& leaderboard);
    void Fill(const Backend::GetLeaderboardResult& answer);

    Engine::Ref<IndividualLeaderboardEntry> IndividualLeaderboardEntryPrefab;
    Engine::Ref<Engine::RectTransform> individualLeaderboardEntryParent;
};

}  // namespace Quorvel
