#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Navigation.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {

class LeaderboardTab;

/// One stage choice of a 2024 leaderboard tab. Selecting it cross-fades its tab to that stage, unless it is already
/// the tab's choice; its label takes the selected colour, and on leaving the tab's colour while the selection goes to
/// a tab, else the plain one. Main thread only.
class LeaderboardStageSelectable : public Engine::Behaviour,
                                   public Engine::ISelectHandler,
                                   public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardStageSelectable>& type);

    void Init();
    /// Keeps the current navigation and switches it off.
    void DisableNavigation();
    void EnableNavigation();

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    Engine::Ref<Engine::Selectable> Selectable() const { return selectable; }

    Engine::Ref<LeaderboardTab> leaderboardTab;
    Engine::Ref<Engine::Text> stageLabel;
    bool isGlobalStage = false;
    Engine::Color selectedColor;
    Engine::Color notSelectedColor;
    Engine::Color leaderboardToggleSelectedColor;
    Engine::Navigation savedNavigation;
    /// Not used by the code.
    bool isInit = false;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Selectable> selectable;
};

}  // namespace Quorvel::ZR2024
