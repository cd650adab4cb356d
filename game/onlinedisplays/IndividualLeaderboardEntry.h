#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "online/backend/LeaderboardModels.h"

namespace Quorvel {

/// One row of a plain leaderboard: the display name, the score and the position as the backend gives it (from 0).
/// Main thread only.
class IndividualLeaderboardEntry : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<IndividualLeaderboardEntry>& type);

    void Fill(const Backend::PlayerLeaderboardEntry& entry);

    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Score;
    Engine::Ref<Engine::Text> Position;
};

}  // namespace Quorvel
