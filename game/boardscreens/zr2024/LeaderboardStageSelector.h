#pragma once

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

class LeaderboardScreen;
class ProgressScreen;

/// Marks one stage tab of the 2024 leaderboard screen as selected: every frame its animator's bool "IsOn" holds
/// while the focus is on the stage tabs and the screen shows the tab of its index. Main thread only.
class LeaderboardStageSelector : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardStageSelector>& type);

    int GetIndex() const { return index; }

    Engine::Ref<ProgressScreen> screenParent;
    Engine::Ref<LeaderboardScreen> leaderboardParent;
    /// The tab index, that is the statistic value, it stands for.
    int index = 0;
    /// Taken from its own object when it starts.
    Engine::Ref<Engine::Animator> animator;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Quorvel::ZR2024
