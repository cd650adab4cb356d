/*
 * Reacts when one stage control gains or loses the selection and passes a changed choice on to the
 * leaderboard tab. Awake finds the control; the tab calls Init when its own toggle is switched on,
 * and DisableNavigation and EnableNavigation around a fade. OnSelect compares its control with the
 * choice stored in the tab before it asks for a fade, and both event methods recolour the label.
 */
#include "game/tabs/zr2024/LeaderboardStageSelectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/tabs/zr2024/LeaderboardTab.h"
#include "game/tabs/zr2024/TabToggle.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LeaderboardStageSelectable> c_LeaderboardStageSelectableType(
    "ZR2024.LeaderboardStageSelectable");

}  // namespace

void LeaderboardStageSelectable::Describe(Engine::TypeBuilder<LeaderboardStageSelectable>& type) {
    type.Field("leaderboardTab", &LeaderboardStageSelectable::leaderboardTab);
    type.Field("stageLabel", &LeaderboardStageSelectable::stageLabel);
    type.Field("isGlobalStage", &LeaderboardStageSelectable::isGlobalStage);
    type.Field("selectedColor", &LeaderboardStageSelectable::selectedColor);
    type.Field("notSelectedColor", &LeaderboardStageSelectable::notSelectedColor);
    type.Field("leaderboardToggleSelectedColor", &LeaderboardStageSelectable::leaderboardToggleSelectedColor);
    type.Field("isInit", &LeaderboardStageSelectable::isInit);
}

void LeaderboardStageSelectable::Awake() {
    selectable = GetGameObject()->GetComponent<Engine::Selectable>();
}

void LeaderboardStageSelectable::Init() {
    if (selectable) {
        // Taken here as well, so that EnableNavigation has real settings to restore even before
        // the first DisableNavigation.
        savedNavigation = selectable->GetNavigation();
    }
    if (stageLabel) {
        stageLabel->SetColor(isGlobalStage ? leaderboardToggleSelectedColor : notSelectedColor);
    }
}

void LeaderboardStageSelectable::DisableNavigation() {
    if (!selectable) {
        return;
    }
    // Needs an EnableNavigation between two calls: a second call in a row would save mode None,
    // and that would then be restored.
    savedNavigation = selectable->GetNavigation();
    Engine::Navigation none;
    none.mode = Engine::Navigation::Mode::None;
    selectable->SetNavigation(none);
}

void LeaderboardStageSelectable::EnableNavigation() {
    if (selectable) {
        selectable->SetNavigation(savedNavigation);
    }
}

void LeaderboardStageSelectable::OnSelect(Engine::BaseEventData& /*event*/) {
    if (stageLabel) {
        stageLabel->SetColor(selectedColor);
    }
    // The stored choice outlasts a visit to the tab toggles, so going up from a stage and back
    // down to it only recolours the label.
    if (leaderboardTab && leaderboardTab->previouslySelected != selectable) {
        leaderboardTab->ChangeInfosDuringFade(isGlobalStage);
        leaderboardTab->SetPreviouslySelected(selectable.Get());
    }
}

void LeaderboardStageSelectable::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (!stageLabel) {
        return;
    }
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    // With no event system or no selected object, the label gets notSelectedColor.
    const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
    stageLabel->SetColor(selected && selected->GetComponent<TabToggle>() ? leaderboardToggleSelectedColor
                                                                         : notSelectedColor);
}

}  // namespace Quorvel::ZR2024
