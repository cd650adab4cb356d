/*
 * Sets up a leaderboard page when its tab is switched on and runs the fade between its stages. The
 * toggle's onToggleSelection leads through OnTabSelected to Init, which prepares the toggle, the
 * stages and the selection. A newly selected stage calls ChangeInfosDuringFade, which starts the
 * SwitchStage routine, and then SetPreviouslySelected. The routine locks navigation and tab
 * switching, changes the display between fade-out and fade-in, and unlocks at its end.
 */
#include "game/tabs/zr2024/LeaderboardTab.h"

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/helpers/InputUtils.h"
#include "game/tabs/zr2024/LeaderboardStageSelectable.h"
#include "game/tabs/zr2024/TabToggle.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LeaderboardTab> c_LeaderboardTabType("ZR2024.LeaderboardTab");

}  // namespace

void LeaderboardTab::Describe(Engine::TypeBuilder<LeaderboardTab>& type) {
    type.Field("leaderboardTabToggle", &LeaderboardTab::leaderboardTabToggle);
    type.Field("stageSelectables", &LeaderboardTab::stageSelectables);
    type.Field("fadeAnimator", &LeaderboardTab::fadeAnimator);
    type.Field("isGlobalStageSelected", &LeaderboardTab::isGlobalStageSelected);
    type.Method("OnTabSelected", &LeaderboardTab::OnTabSelected);
}

void LeaderboardTab::Awake() {
    if (leaderboardTabToggle) {
        leaderboardTabToggle->onToggleSelection.Subscribe(this, &LeaderboardTab::OnTabSelected);
    }
}

void LeaderboardTab::OnTabSelected(bool selected) {
    // Switching off is ignored; isGlobalStageSelected keeps its value, so the next Init displays
    // the same stage.
    if (selected) {
        Init();
    }
}

void LeaderboardTab::Init() {
    DisplayLeaderboardInfos(isGlobalStageSelected);
    if (leaderboardTabToggle) {
        // False rebuilds the toggle's navigation from its stored targets, which replaces a down
        // target set by SetPreviouslySelected.
        leaderboardTabToggle->InitNavigation(false);
    }
    for (const Engine::Ref<LeaderboardStageSelectable>& stage : stageSelectables) {
        if (stage) {
            stage->Init();
        }
    }
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // A selection resting on a tab toggle is left there. Otherwise stage 0 is selected, and only
    // after the stages' Init, which would overwrite the label colour that OnSelect sets.
    if ((!selected || !selected->GetComponent<TabToggle>()) && !stageSelectables.empty() && stageSelectables[0]) {
        InputUtils::SelectIfValid(stageSelectables[0]->Selectable().Get(), Engine::Edition::ZR2024);
    }
}

void LeaderboardTab::SetPreviouslySelected(Engine::Selectable* selectable) {
    previouslySelected = selectable;
    if (leaderboardTabToggle) {
        leaderboardTabToggle->SetNavigationDown(selectable);
    }
}

void LeaderboardTab::ChangeInfosDuringFade(bool isGlobalStage) {
    StartRoutine(SwitchStage(isGlobalStage));
}

void LeaderboardTab::DisplayLeaderboardInfos(bool isGlobal) {
    Engine::Log::Info(isGlobal ? "Display global leaderboard informations."
                               : "Display local leaderboard informations.");
}

void LeaderboardTab::SetStagesNavigation(bool enabled) const {
    for (const Engine::Ref<LeaderboardStageSelectable>& stage : stageSelectables) {
        if (!stage) {
            continue;
        }
        if (enabled) {
            stage->EnableNavigation();
        } else {
            stage->DisableNavigation();
        }
    }
}

Engine::Routine LeaderboardTab::SwitchStage(bool isGlobalStage) {
    m_Fading = true;
    SetStagesNavigation(false);
    if (leaderboardTabToggle) {
        // TabToggles::CanSwitch reads this flag, so Next and Previous do nothing while this tab is
        // the selected one.
        leaderboardTabToggle->SetToggleSwitchCondition(false);
    }
    // Set before the first wait, so that an Init during the fade already displays the new stage.
    isGlobalStageSelected = isGlobalStage;
    if (fadeAnimator) {
        fadeAnimator->SetTrigger("Fade Out");
        // Waits for the length that layer 0 reports at this point. Without an animator both waits
        // drop out and the switch runs straight through.
        co_await Engine::Seconds(fadeAnimator->GetCurrentAnimatorStateInfo(0).length);
    }
    DisplayLeaderboardInfos(isGlobalStageSelected);
    if (fadeAnimator) {
        fadeAnimator->SetTrigger("Fade In");
        co_await Engine::Seconds(fadeAnimator->GetCurrentAnimatorStateInfo(0).length);
    }
    // The locks are lifted only in these last steps, so an early exit added above would have to
    // lift them too.
    SetStagesNavigation(true);
    if (leaderboardTabToggle) {
        leaderboardTabToggle->SetToggleSwitchCondition(true);
    }
    m_Fading = false;
}

}  // namespace Quorvel::ZR2024
