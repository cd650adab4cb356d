/*
 * Follows a sub-screen page through its states, with and without the timelines that delay showing
 * and hiding. GetTimelineShow and GetTimelineHide pick a director for a neighbouring page, and the
 * later StartQv or StopQv uses that choice, so the pick has to come first. The fixture records
 * input blocking in `blocked` and `reasons`, and reads the selection from a real event system.
 * Both timelines last 0.5 seconds, and the waits are chosen to fall before or after that point.
 */
#include <gtest/gtest.h>

#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/pages/SubScreenState.h"
#include "game/screens/stack/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// The values serve as keys in the page's Shows and Hides lists, naming the page that is left or
// entered.
enum class WardrobePage : std::uint8_t { Categories, Colours, Quit };

class WardrobeManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<WardrobeManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("not implemented"); }
};

class WardrobeSubScreen : public SubScreenState<WardrobePage> {
public:
    static void Describe(Engine::TypeBuilder<WardrobeSubScreen>&) {}
};

const Engine::Registered<WardrobeManager> c_WardrobeManagerType;
const Engine::Registered<WardrobeSubScreen> c_WardrobeSubScreenType;

using State = SubScreenStateBase::State;

class SubScreenStateTest : public Testing::EngineFixture {
protected:
    SubScreenStateTest() {
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        const Engine::Ref<WardrobeManager> manager =
            Engine::GameObject::Create("QvGameManager")->AddComponent<WardrobeManager>();
        manager->SetEventSystem(events.Get());
        GameManager::SetInstance(manager.Get());
        LayerHooks::SetBlockInput(Engine::Edition::ZR2025, manager.Get(), [this](bool block, const std::string& why) {
            blocked = block;
            reasons.push_back(why);
        });
        page = Engine::GameObject::Create("Colours")->AddComponent<WardrobeSubScreen>();
        page->firstSelected = Engine::GameObject::Create("FirstSwatch");
        page->canvasGroup = page->GetGameObject()->AddComponent<Engine::CanvasGroup>();
        // Begins fully transparent, so an alpha of 1 after a start proves that the page made
        // itself visible.
        page->canvasGroup->SetAlpha(0.0f);
        show = Director("FromCategories", 0.5);
        hide = Director("ToQuit", 0.5);
        // One entry per list: a show from Categories and a hide towards Quit find a director.
        // Asking Shows for Quit finds nothing, which gives a start without a timeline.
        page->Shows.elements = {{WardrobePage::Categories, show}};
        page->Hides.elements = {{WardrobePage::Quit, hide}};
        page->InitQv(true, nullptr);
    }

    // Each director sits on its own object with an unnamed asset; here the duration matters, not
    // the asset's name.
    Engine::Ref<Engine::PlayableDirector> Director(const std::string& name, double seconds) {
        const Engine::Ref<Engine::PlayableDirector> director =
            Engine::GameObject::Create(name)->AddComponent<Engine::PlayableDirector>();
        const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
        asset->duration = seconds;
        director->SetTimeline(asset.Get());
        return director;
    }

    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<WardrobeSubScreen> page;
    Engine::Ref<Engine::PlayableDirector> show;
    Engine::Ref<Engine::PlayableDirector> hide;
    // Begins true, so a release shows up as false and a release that never came leaves it
    // unchanged.
    bool blocked = true;
    std::vector<std::string> reasons;
};

TEST_F(SubScreenStateTest, AShowTimelineDelaysTheStartAndItsRelease) {
    page->GetTimelineShow(WardrobePage::Categories);
    EXPECT_EQ(page->Show, show);
    page->StartQv();
    EXPECT_EQ(page->CurrentState(), State::None);
    EXPECT_TRUE(reasons.empty()) << "input stays blocked while the page shows";
    // 0.6 seconds passes the end of the 0.5 second show. The state change, the release of input
    // and the first selection are expected then and not at StartQv.
    Wait(0.6);
    EXPECT_EQ(page->CurrentState(), State::Started);
    EXPECT_FALSE(blocked);
    EXPECT_EQ(reasons.back(), "[SubScreenState - OnStartQvTransitionEnded] Colours");
    EXPECT_EQ(events->CurrentSelectedGameObject(), page->firstSelected);
}

TEST_F(SubScreenStateTest, WithoutAShowTimelineThePageShowsAtOnce) {
    page->GetTimelineShow(WardrobePage::Quit);
    EXPECT_FALSE(page->Show) << "no entry and no default";
    page->StartQv();
    EXPECT_EQ(page->CurrentState(), State::Started);
    EXPECT_EQ(page->canvasGroup->Alpha(), 1.0f);

    // The second argument marks a scene stop, which goes straight to Finished and clears the
    // selection.
    page->StopQv(nullptr, true);
    EXPECT_EQ(page->CurrentState(), State::Finished) << "a scene stop plays no timeline";
    EXPECT_FALSE(events->CurrentSelectedGameObject());
}

TEST_F(SubScreenStateTest, ATransitionLeavesThePageStoppedAndItsNextStartSkipsTheShow) {
    page->StartQv();
    const Engine::Ref<Engine::PlayableDirector> transition = Director("Transition", 1.0);
    // The given director takes the place of a hide timeline. The page stays in Stopped even after
    // 1.5 seconds, well past the transition's 1.0, and remains marked as in transition until its
    // next start.
    page->StopQv(transition.Get(), false);
    EXPECT_EQ(page->CurrentState(), State::Stopped);
    EXPECT_TRUE(page->IsInTransition());
    Wait(1.5);
    EXPECT_EQ(page->CurrentState(), State::Stopped);

    // A show is picked on purpose: the page still reaches Started at once, because a start that
    // ends a transition skips it.
    page->GetTimelineShow(WardrobePage::Categories);
    page->StartQv();
    EXPECT_EQ(page->CurrentState(), State::Started);
    EXPECT_FALSE(page->IsInTransition());
}

TEST_F(SubScreenStateTest, AWaitOvertakenByAStopOrAStartEndsWithoutEffect) {
    page->GetTimelineShow(WardrobePage::Categories);
    page->StartQv();
    Wait(0.2);
    // The stop comes 0.2 seconds into the show. Waiting 0.5 more reaches 0.7, past the point where
    // the pending start would have fired, so a leftover wait would show as Started or as released
    // input.
    page->StopQv(nullptr, true);
    Wait(0.5);
    EXPECT_EQ(page->CurrentState(), State::Finished) << "a page stopped while it showed does not start";
    EXPECT_TRUE(blocked);

    // Without the show picked earlier the restart is immediate, which leaves the hide's wait as
    // the one being tested. The page starts again while that hide is running, and 0.6 seconds
    // later its end must not finish the page.
    page->Show = nullptr;
    page->StartQv();
    page->GetTimelineHide(WardrobePage::Quit);
    page->StopQv(nullptr, false);
    EXPECT_EQ(page->CurrentState(), State::Stopped);
    page->StartQv();
    Wait(0.6);
    EXPECT_EQ(page->CurrentState(), State::Started) << "a page started again while it hid stays started";
}

TEST_F(SubScreenStateTest, PauseAndResumeActOnlyInTheirStates) {
    page->PauseQv();
    page->ResumeQv();
    EXPECT_EQ(page->CurrentState(), State::None);
    EXPECT_TRUE(reasons.empty());

    page->StartQv();
    const Engine::Ref<Engine::GameObject> swatch = Engine::GameObject::Create("Swatch");
    // The swatch differs from firstSelected, so finding it selected after the resume proves that
    // the pause remembered it and that the resume does not fall back on the default.
    events->SetSelectedGameObject(swatch.Get());
    page->PauseQv();
    EXPECT_EQ(page->CurrentState(), State::Paused);
    EXPECT_TRUE(blocked);
    events->SetSelectedGameObject(nullptr);
    page->ResumeQv();
    EXPECT_EQ(page->CurrentState(), State::Started);
    EXPECT_EQ(events->CurrentSelectedGameObject(), swatch);
    EXPECT_EQ(reasons.back(), "[SubScreenState - ResumeQv] Colours");
}

}  // namespace
}  // namespace Quorvel
