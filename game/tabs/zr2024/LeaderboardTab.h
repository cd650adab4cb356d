#pragma once

#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/object/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Selectable.h"

namespace Quorvel::ZR2024 {

class LeaderboardStageSelectable;
class TabToggle;

/// A 2024 leaderboard tab page with two stage choices, global and local. Moving the selection between them
/// cross-fades the page; meanwhile the tabs do not switch and the choices take no navigation. Its display step only
/// logs which stage is shown. Main thread only.
class LeaderboardTab : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardTab>& type);

    void OnTabSelected(bool selected);
    void Init();
    /// Stores the choice and makes it the tab toggle's down target.
    void SetPreviouslySelected(Engine::Selectable* selectable);
    void ChangeInfosDuringFade(bool isGlobalStage);
    void DisplayLeaderboardInfos(bool isGlobal);

    bool IsFading() const { return m_Fading; }

    Engine::Ref<TabToggle> leaderboardTabToggle;
    /// Element 0 is the global stage, element 1 the local one.
    std::vector<Engine::Ref<LeaderboardStageSelectable>> stageSelectables;
    Engine::Ref<Engine::Animator> fadeAnimator;
    Engine::Ref<Engine::Selectable> previouslySelected;
    bool isGlobalStageSelected = true;

protected:
    void Awake() override;

private:
    Engine::Routine SwitchStage(bool isGlobalStage);
    void SetStagesNavigation(bool enabled) const;

    bool m_Fading = false;
};

}  // namespace Quorvel::ZR2024
