/*
 * Exercises the 2024 edition's layer stack: which layer pauses when another covers it, when a
 * removal calls back, and how screens find and play their timelines. The fixture builds one game
 * screen and two pop-ups but pushes none of them, so each test decides the stack's contents.
 * Timelines are built in memory, and their durations set how long a test has to wait. Several
 * cases also expect a logged error, which is part of the behaviour under test.
 */
#include <gtest/gtest.h>

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/animation/timelines/TimelineAsset.h"
#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/loading/Scheduler.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// A 2024 pop-up as the stack sees it, with an optional hide timeline.
class Dialog : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Dialog>&) {}

    bool IsPopUp() const override { return true; }
    // Null unless a test fills `hide`. The first test leaves it null and sees the layer below
    // resume directly after RemoveLayer; the second sets it to delay the close.
    Engine::Ref<Engine::PlayableDirector> HideTimeline() const override { return hide; }

    Engine::Ref<Engine::PlayableDirector> hide;
};

const Engine::Registered<Dialog> c_Dialog2024Type;

// The name is what GetTimeline searches for, and the duration in seconds is what a wait on a
// director has to outlast.
Engine::Ref<Engine::TimelineAsset> Asset(const std::string& name, double seconds) {
    const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
    asset->SetName(name);
    asset->duration = seconds;
    return asset;
}

class Stack2024Test : public Testing::EngineFixture {
protected:
    Stack2024Test() {
        // The scope is local to the constructor, so it covers the objects made here and ends
        // before a test body runs. A test that adds further 2024 components opens its own.
        const Engine::EditionScope edition(Engine::Edition::ZR2024);
        manager = Engine::GameObject::Create("QvGameManager")->AddComponent<GameManager>();
        GameManager::SetInstance(manager.Get());
        manager->GetGameObject()->AddComponent<Quorvel::BehaviourManager>()->InitQv();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        screen = Engine::GameObject::Create("Home")->AddComponent<GameScreen>();
        first = Engine::GameObject::Create("First")->AddComponent<Dialog>();
        // The priorities agree with the push order of the first test, where `second` goes on top
        // of `first`.
        first->Priority = 10;
        second = Engine::GameObject::Create("Second")->AddComponent<Dialog>();
        second->Priority = 20;
    }

    Engine::Ref<GameManager> manager;
    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<GameScreen> screen;
    Engine::Ref<Dialog> first;
    Engine::Ref<Dialog> second;
};

TEST_F(Stack2024Test, APausingFrontPausesOnlyTheLayerItCoversAndResumesItOnLeaving) {
    manager->AddLayer(screen.Get(), false);
    EXPECT_TRUE(screen->IsStarted()) << "a push onto an empty stack starts the layer";
    EXPECT_TRUE(screen->IsInForeground);
    manager->AddLayer(first.Get(), false);
    // The flag belongs to the arriving layer: true makes it pause the one it covers. `first` came
    // with false, so the screen under it keeps running, and removing `second` has just one layer
    // to resume.
    manager->AddLayer(second.Get(), true);
    EXPECT_TRUE(first->IsPaused());
    EXPECT_FALSE(screen->IsPaused()) << "only the covered layer pauses";
    EXPECT_FALSE(first->IsInForeground);

    manager->RemoveLayer(second.Get(), false);
    EXPECT_FALSE(first->IsPaused());
    EXPECT_TRUE(first->IsInForeground);
    manager->RemoveLayer(first.Get(), false);
    EXPECT_FALSE(screen->IsPaused()) << "a non-pausing front leaves the new front alone";
    EXPECT_EQ(manager->ActiveLayer(), screen);
}

TEST_F(Stack2024Test, AReusedPopUpStartsAgainAndItsHideTimelineComesFirst) {
    const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Hide");
    first->hide = holder->AddComponent<Engine::PlayableDirector>();
    first->hide->SetTimeline(Asset("Hide", 0.5).Get());
    std::string order;
    // Two rounds with the same pop-up show that a close resets it: had it stayed started, the
    // second opening would not be a real start.
    for (int opening = 0; opening < 2; ++opening) {
        manager->AddLayer(first.Get(), true);
        EXPECT_TRUE(first->IsStarted()) << "opening " << opening;
        manager->RemoveLayer(first.Get(), false, [&order] { order += "closed "; });
        // "closed " is seven characters long. Right after the removal the string holds the earlier
        // rounds alone: 0 characters in round 0, 7 in round 1. The wait of 0.6 then outlasts the
        // 0.5 second timeline, so the callback runs before the next round.
        EXPECT_EQ(order.size(), opening * 7u) << "the callback waits for the hide timeline";
        Wait(0.6);
    }
    ExpectError("[LayersChanged] No layer available");
    EXPECT_EQ(order, "closed closed ");
    EXPECT_EQ(manager->ActiveLayer(), nullptr);
}

TEST_F(Stack2024Test, LayersSelectThroughTheRunningEditionsEventSystem) {
    const Engine::Ref<Engine::GameObject> button = Engine::GameObject::Create("Button");
    screen->StartScene();
    events->SetSelectedGameObject(button.Get());
    // The pause remembers the button. Clearing the selection by hand afterwards means that the
    // resume has to put it back for the check to pass.
    screen->PauseScene();
    events->SetSelectedGameObject(nullptr);
    screen->ResumeScene();
    EXPECT_EQ(events->CurrentSelectedGameObject(), button) << "with no stack event system, the current one serves";

    const Engine::Ref<Engine::EventSystem> own = Engine::GameObject::Create("Own")->AddComponent<Engine::EventSystem>();
    manager->SetEventSystem(own.Get());
    EXPECT_EQ(screen->LayerEventSystem(), own);
}

TEST_F(Stack2024Test, TimelinesAreFoundByNameWithInAndOutAsFallbacks) {
    screen->Timelines = {Asset("In", 1.0), Asset("OutToMenu", 1.0)};
    struct Case {
        std::string name;
        std::string found;
        std::string error;
    };
    // There is an asset "In" but none called "Out". "InFromMap" therefore falls back on "In",
    // "OutToMap" has a prefix but no default to use, and "Idle" has neither prefix, which gives a
    // different error.
    const std::vector<Case> cases = {
        {"OutToMenu", "OutToMenu", ""},
        {"InFromMap", "In", ""},
        {"OutToMap", "", "No specific or default timeline Found : OutToMap"},
        {"Idle", "", "No timeline Found : Idle"},
    };
    for (const Case& each : cases) {
        const Engine::Ref<Engine::TimelineAsset> found = screen->GetTimeline(each.name);
        EXPECT_EQ(found ? found->Name() : "", each.found) << each.name;
        if (!each.error.empty()) {
            ExpectError(each.error);
        }
    }
}

TEST_F(Stack2024Test, TheInTimelineWaitsForTheNextScreenAndPlaysThroughTheScheduler) {
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    Engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>();
    const Engine::Ref<GameScreen> next = Engine::GameObject::Create("Avatars")->AddComponent<GameScreen>();
    next->director = next->GetGameObject()->AddComponent<Engine::PlayableDirector>();
    next->Timelines = {Asset("In", 1.0)};
    // The previous scene's name completes the timeline name: "In" plus "Menu" is looked up as
    // "InMenu", which `next` lacks.
    manager->PrevSceneName = "Menu";
    int sent = 0;
    GameScreen::OnPlayTimelineInSentEvent().Subscribe(manager.Get(), [&sent](GameScreen&) { ++sent; });

    screen->OnPlayTimelineIn();
    EXPECT_EQ(sent, 1);
    // The event is already out, but with no active game screen to play on, the state must not move
    // however many frames pass.
    Step(2);
    EXPECT_EQ(screen->CurrentState, GameScreen::QuorSceneState::None);
    // Supplying the active screen releases the wait. The state advances on `screen`, which made
    // the request, while the timeline plays on the director of `next`.
    manager->SetActiveGameScreen(next.Get());
    Step(3);
    EXPECT_EQ(static_cast<int>(screen->CurrentState), 3);
    EXPECT_EQ(next->director->Timeline()->Name(), "In") << "\"InMenu\" falls back on \"In\"";
    EXPECT_EQ(next->director->State(), Engine::PlayState::Playing);
}

}  // namespace
}  // namespace Quorvel::ZR2024
