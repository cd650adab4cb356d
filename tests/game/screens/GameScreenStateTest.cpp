/*
 * Drives a screen with three pages through page changes, timeline transitions and its own
 * lifecycle calls, and checks which page is current and what state the pages are in. The fixture
 * leaves the screen started on its first page, and the cases go on from there. A plain change
 * finishes the old page and starts the new one in a later frame; a change with a transition stops
 * the old page and refuses further transitions until the timeline ends. Step and Wait let the
 * frames pass that these changes need.
 */
#include <gtest/gtest.h>

#include "engine/animation/timelines/TimelineAsset.h"
#include "game/screens/pages/GameScreenState.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

enum class OutfitPage : std::int32_t { Categories, Assets, Colours };
enum class OutfitTransition : std::uint8_t { Slide, Zoom };

class OutfitSubScreen : public SubScreenState<OutfitPage> {
public:
    static void Describe(Engine::TypeBuilder<OutfitSubScreen>&) {}
    void PreAwakeQv() override { ++preAwakes; }
    int preAwakes = 0;
};

class OutfitScreen : public GameScreenState<OutfitTransition, OutfitPage> {
public:
    static void Describe(Engine::TypeBuilder<OutfitScreen>&) {}
};

// Kept at namespace scope so that both types are registered before a fixture adds them as
// components or content names them.
const Engine::Registered<OutfitSubScreen> c_OutfitSubScreenType;
const Engine::Registered<OutfitScreen> c_OutfitScreenType;

using PageState = SubScreenStateBase::State;

class GameScreenStateTest : public Testing::EngineFixture {
protected:
    // Pages and transitions have to be in place before PreAwake, which chooses the first page, and
    // StartScene comes last because it starts the page chosen there.
    GameScreenStateTest() {
        screen = Engine::GameObject::Create("AvatarCustomization")->AddComponent<OutfitScreen>();
        for (const OutfitPage key : {OutfitPage::Categories, OutfitPage::Assets, OutfitPage::Colours}) {
            const Engine::Ref<OutfitSubScreen> page =
                Engine::GameObject::Create("Page")->AddComponent<OutfitSubScreen>();
            screen->Pages.elements.push_back({key, page});
            pages.push_back(page);
        }
        slide = Director(1.0);
        // Only Slide gets a timeline. Zoom is left without one so that a case can ask for a
        // transition that does not exist.
        screen->Transitions.elements = {{OutfitTransition::Slide, slide}};
        // The two calls with different counts must prepare the first page only once, which the
        // preAwakes counter shows.
        screen->PreAwake(5);
        screen->PreAwake(12);
        screen->StartScene();
    }

    // The asset has nothing but a length, which is enough to make playing it take that many
    // seconds.
    Engine::Ref<Engine::PlayableDirector> Director(double seconds) {
        const Engine::Ref<Engine::PlayableDirector> director =
            Engine::GameObject::Create("Timeline")->AddComponent<Engine::PlayableDirector>();
        const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
        asset->duration = seconds;
        director->SetTimeline(asset.Get());
        return director;
    }

    Engine::Ref<OutfitScreen> screen;
    std::vector<Engine::Ref<OutfitSubScreen>> pages;
    Engine::Ref<Engine::PlayableDirector> slide;
};

TEST_F(GameScreenStateTest, PreAwakeChoosesTheFirstPageAndTheScreenStartsIt) {
    EXPECT_EQ(screen->CurrentPage, pages[0]);
    EXPECT_EQ(pages[0]->preAwakes, 1);
    EXPECT_EQ(pages[0]->Screen().Get(), screen.Get());
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started);
    EXPECT_FALSE(screen->ControlInputs) << "the pages control input";
    // A further call on a running screen must not prepare the page again, whatever the count.
    screen->PreAwake(7);
    EXPECT_EQ(pages[0]->preAwakes, 1);
}

TEST_F(GameScreenStateTest, APlainChangeStopsTheOldPageAndStartsTheNewOneLater) {
    screen->OnChangeState(OutfitPage::Categories);
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started) << "a change to the current page does nothing";

    screen->OnChangeState(OutfitPage::Assets);
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Finished);
    EXPECT_EQ(screen->CurrentPage, pages[1]);
    EXPECT_EQ(pages[1]->CurrentState(), PageState::None) << "even a zero wait ends in a later frame";
    Step();
    EXPECT_EQ(pages[1]->CurrentState(), PageState::Started);
    EXPECT_EQ(pages[1]->preAwakes, 1);
}

TEST_F(GameScreenStateTest, ATransitionRefusesAnotherUntilItsTimelineStops) {
    screen->OnChangeState(OutfitPage::Assets, OutfitTransition::Slide);
    EXPECT_TRUE(screen->IsInTransition());
    // A transition leaves the old page Stopped, where a plain change would have made it Finished.
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Stopped);
    // The refused request is dropped and not queued: the second page is still current after the
    // timeline has ended.
    screen->OnChangeState(OutfitPage::Colours, OutfitTransition::Slide);
    Step();
    EXPECT_EQ(screen->CurrentPage, pages[1]) << "a second transition is ignored";

    // The slide lasts 1.0 second, so 1.2 leaves room for the frame in which its end is noticed.
    Wait(1.2);
    EXPECT_FALSE(screen->IsInTransition());
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Stopped) << "a page left by a transition stays stopped";

    // With no timeline for Zoom the change is given up altogether: an error is logged and the
    // current page stays.
    screen->OnChangeState(OutfitPage::Colours, OutfitTransition::Zoom);
    ExpectError("[GameScreenState] No transition timeline");
    EXPECT_EQ(screen->CurrentPage, pages[1]);
}

TEST_F(GameScreenStateTest, FastChangesLeaveOnePageRunning) {
    // No frame passes between the three calls, so no page has started when the next change
    // arrives. The last change returns to the page that the first one finished. It must be able to
    // start again, while the starts meant for the other two pages must no longer take effect.
    screen->OnChangeState(OutfitPage::Assets);
    screen->OnChangeState(OutfitPage::Colours);
    screen->OnChangeState(OutfitPage::Categories);
    Step(3);
    int running = 0;
    for (const Engine::Ref<OutfitSubScreen>& page : pages) {
        running += page->CurrentState() == PageState::Started ? 1 : 0;
    }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started);
}

TEST_F(GameScreenStateTest, TheScreenHandsItsLifecycleToTheCurrentPage) {
    screen->PauseScene();
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Paused);
    screen->ResumeScene();
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started);

    pages[0]->OnStartTutoQvTransitionEnded();
    // The show would take half a second if it were played. The page is Started straight after the
    // call, with no frame between, so it was skipped.
    pages[0]->Show = Director(0.5);
    screen->ResumeScene();
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started) << "a tutorial page is started again, without its show";

    // Likewise for the hide: the page is Finished as soon as StopScene returns.
    pages[0]->Hide = Director(0.5);
    screen->StopScene();
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Finished) << "a screen stop plays no timeline";
}

// The pages and their state live in a base that the pop-ups share; content still names them as the screen's own.
TEST_F(GameScreenStateTest, ContentReachesThePagesByTheScreensNames) {
    // Content gives the page as a number counted from 0, so 2 is Colours. The name used in the
    // text, CurrentSubScreenState, differs from the C++ member CurrentPageState that receives it,
    // so renaming the member must not change the text's name.
    const auto loaded = Build("name: Outfit\nOutfitScreen: {CurrentSubScreenState: 2, transitions: true}\n")
                            ->GetComponent<OutfitScreen>();
    EXPECT_EQ(loaded->CurrentPageState, OutfitPage::Colours);
    EXPECT_TRUE(loaded->transitions);
}

}  // namespace
}  // namespace Quorvel
