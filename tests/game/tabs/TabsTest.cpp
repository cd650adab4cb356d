/*
 * Tests a row of tabs that shows one page at a time, and a leaderboard page that switches between
 * a global and a local stage with a fade. The scenes are built from YAML text, with the tab
 * template registered by the fixture and the bar by the test that needs it. The first test moves
 * through the tabs by index and by Next and Previous. The second sends select events to the stage
 * buttons and waits for the animator-driven fade to finish.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "game/tabs/zr2024/LeaderboardStageSelectable.h"
#include "game/tabs/zr2024/LeaderboardTab.h"
#include "game/tabs/zr2024/TabToggle.h"
#include "game/tabs/zr2024/TabToggles.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

// The page paths climb two levels, from a tab over the bar to the root, so they resolve only when
// the pages are siblings of the bar, as MakeTabs arranges.
constexpr const char* c_Tabs = R"(
name: Tabs
ZR2024.TabToggles: {tabToggles: [./A, ./B, ./C, ./D]}
ToggleGroup: {}
children:
  - {name: A, extends: Tabs/Tab, with: {page: ../../PageA}}
  - {name: B, extends: Tabs/Tab, with: {page: ../../PageB}}
  - {name: C, extends: Tabs/Tab, with: {page: ../../PageC}}
  - {name: D, extends: Tabs/Tab, with: {page: ../../PageD}}
)";

class TabsTest : public Testing::EngineFixture {
protected:
    TabsTest() {
        AddContent("Tabs/Tab.yaml", R"(
params: {page: ""}
Image: {}
Toggle: {group: ..}
ZR2024.TabToggle: {toggle: ., image: ., tabToActivate: $page, tabToggles: ..}
)");
    }

    Engine::Ref<TabToggles> MakeTabs() {
        // The edition applies just while the scene is being built and ends when this method
        // returns.
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        // The pages start inactive, so a page that is shown later was activated by selecting its
        // tab.
        const auto root = Build(std::string("name: Root\nchildren:\n  - ") + "{name: PageA, active: false}\n" +
                                "  - {name: PageB, active: false}\n  - {name: PageC, active: false}\n" +
                                "  - {name: PageD, active: false}\n  - {name: Bar, extends: Tabs/Bar}\n");
        return root->GetComponentInChildren<TabToggles>();
    }
};

TEST_F(TabsTest, TheGroupWrapsAroundAndShowsThePageOfTheSelectedTab) {
    AddContent("Tabs/Bar.yaml", c_Tabs);
    const Engine::Ref<TabToggles> tabs = MakeTabs();
    // An index past the end goes to the first tab and is not reduced by the count, which would
    // give 1 for 5 of 4 tabs. A negative index goes to the last tab.
    tabs->SelectIndex(5);
    EXPECT_EQ(tabs->selectedIndex, 0);
    EXPECT_TRUE(IsShown("PageA"));
    tabs->SelectIndex(-1);
    EXPECT_EQ(tabs->selectedIndex, 3);
    EXPECT_TRUE(IsShown("PageD"));
    EXPECT_FALSE(IsShown("PageA"));
    tabs->Next();
    // Next from the last tab, index 3, wraps around to 0.
    EXPECT_EQ(tabs->selectedIndex, 0);

    // A tab that forbids switching holds the group where it is.
    tabs->tabToggles[0]->SetToggleSwitchCondition(false);
    tabs->Next();
    tabs->Previous();
    EXPECT_EQ(tabs->selectedIndex, 0);

    const Engine::Ref<TabToggle> stranger = Engine::GameObject::Create("Stranger")->AddComponent<TabToggle>();
    // A tab outside the group raises an exception, so there is no special index for callers to
    // check.
    EXPECT_THROW(tabs->GetTabToggleIndex(*stranger), std::invalid_argument);
}

TEST_F(TabsTest, MovingBetweenStagesCrossFadesOnceAndHoldsTheTabsMeanwhile) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    // Each animator state loops a clip that holds alpha at a constant 1 or 0, so a state lasts
    // until its trigger fires. The trigger names must match those the tab sets.
    const auto page = Build(R"(
name: Board
ZR2024.LeaderboardTab: {leaderboardTabToggle: ./Tab, stageSelectables: [./Global, ./Local], fadeAnimator: ./Fader}
children:
  - name: Fader
    CanvasGroup: {}
    Animator:
      controller:
        type: AnimatorController
        parameters: [[Fade Out, Trigger], [Fade In, Trigger]]
        states:
          - name: Shown
            clip: {loop: true, curves: [{path: ., component: CanvasGroup, field: alpha, keys: [[0, 1], [0.25, 1]]}]}
            transitions: [{to: Faded, when: [Fade Out]}]
          - name: Faded
            clip: {loop: true, curves: [{path: ., component: CanvasGroup, field: alpha, keys: [[0, 0], [0.25, 0]]}]}
            transitions: [{to: Shown, when: [Fade In]}]
  - name: Tab
    Image: {}
    Toggle: {}
    ZR2024.TabToggle: {toggle: ., image: .}
  - {name: Global, Button: {}, ZR2024.LeaderboardStageSelectable: {leaderboardTab: .., isGlobalStage: true}}
  - {name: Local, Button: {}, ZR2024.LeaderboardStageSelectable: {leaderboardTab: .., isGlobalStage: false}}
)");
    const auto board = page->GetComponent<LeaderboardTab>();
    const auto global = Find("Board/Global")->GetComponent<LeaderboardStageSelectable>();
    const auto local = Find("Board/Local")->GetComponent<LeaderboardStageSelectable>();
    Engine::BaseEventData event;

    local->OnSelect(event);
    EXPECT_TRUE(board->IsFading());
    EXPECT_FALSE(board->leaderboardTabToggle->ToggleSwitchCondtion()) << "the tabs wait for the fade";
    // The choice is recorded as soon as the fade starts, while the log line for it is checked
    // after the fade.
    EXPECT_FALSE(board->isGlobalStageSelected);
    // The wait of 0.7 seconds outlasts the whole fade, out and back in, after which the tab may be
    // switched again.
    Wait(0.7);
    EXPECT_FALSE(board->IsFading());
    EXPECT_TRUE(board->leaderboardTabToggle->ToggleSwitchCondtion());
    EXPECT_EQ(CountLogged("Display local leaderboard informations."), 1);

    // The stage that is already chosen starts no second fade.
    local->OnSelect(event);
    EXPECT_FALSE(board->IsFading());
    global->OnSelect(event);
    Wait(0.7);
    EXPECT_TRUE(board->isGlobalStageSelected);
    // A count of one shows that the display step ran once for the whole fade, not once for each
    // half or frame.
    EXPECT_EQ(CountLogged("Display global leaderboard informations."), 1);
}

}  // namespace
}  // namespace Quorvel::ZR2024
