#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// What a leaderboard screen offers its rows: a counter of the rows that finished loading since the last request. A
/// row reports with `UpdateLoadingMask(GetLoadingCounter() + 1)`; the screen decides from the count when its loading
/// mask lifts. Main thread only.
class LeaderboardLoadingOwner : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardLoadingOwner>& type);

    /// Stores the count; a screen shows or lifts its mask from it.
    virtual void UpdateLoadingMask(int counter);
    int GetLoadingCounter() const { return loadingCounter; }

    /// Rows reported loaded since the last request.
    int loadingCounter = 0;
};

}  // namespace Quorvel
