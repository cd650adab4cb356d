/*
 * Exercises the layer stack of GameManager: how screens and pop-ups are ordered, started, paused
 * and removed. The cases build layers with the fixture's helpers, push them with AddLayer or its
 * async form, and check the active layer and the state of the others. The highest priority is in
 * front, and a removal hands the front to the next layer. A pop-up with a show or hide timeline
 * finishes opening or closing later, so those cases use Wait to pass the time and compare the
 * state before and after. Hooks set by the fixture turn input blocks into text that a case can
 * search.
 */
#include <gtest/gtest.h>

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/animation/timelines/TimelineAsset.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class Manager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<Manager>&) {}
    // No case here navigates. Throwing makes an unexpected call fail at once, already at the call
    // and not when the routine is first run.
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("not implemented"); }
};

/// A pop-up as the stack sees it: optional show and hide timelines, and a count of its preparations.
class Dialog : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Dialog>&) {}

    bool IsPopUp() const override { return true; }
    bool AllowMainUserUI() const override { return false; }
    // Null stands for no timeline, in which case opening or closing is complete when the stack's
    // call returns.
    Engine::Ref<Engine::PlayableDirector> ShowTimeline() const override { return show; }
    Engine::Ref<Engine::PlayableDirector> HideTimeline() const override { return hide; }
    void InitPopUp() override { ++prepared; }

    Engine::Ref<Engine::PlayableDirector> show;
    Engine::Ref<Engine::PlayableDirector> hide;
    int prepared = 0;
};

const Engine::Registered<Manager> c_ManagerType;
const Engine::Registered<Dialog> c_DialogType;

class LayerStackTest : public Testing::EngineFixture {
protected:
    LayerStackTest() {
        manager = Engine::GameObject::Create("QvGameManager")->AddComponent<Manager>();
        GameManager::SetInstance(manager.Get());
        const Engine::Ref<Engine::GameObject> host = Engine::GameObject::Create("BehaviourManager");
        host->GetTransform()->SetParent(manager->GetTransform());
        host->AddComponent<BehaviourManager>()->InitQv();
        // Each call adds one line with the action and its reason, so a case can look for a certain
        // block without counting calls. Both hooks capture the fixture, so they must not be called
        // once it is gone.
        LayerHooks::SetBlockInput(
            Engine::Edition::ZR2025, manager.Get(),
            [this](bool block, const std::string& reason) { blocks += (block ? "block " : "free ") + reason + "\n"; });
        LayerHooks::SetCanvasAlpha(
            Engine::Edition::ZR2025, manager.Get(), [this](float alpha, const std::optional<std::string>& title) {
                // The alpha is cut to a whole number, so anything between 0 and 1 is written as 0,
                // and a missing title becomes "-".
                canvas += std::to_string(static_cast<int>(alpha)) + ":" + title.value_or("-") + " ";
            });
    }

    // The default priority of 0 puts a screen behind the pop-ups, whose priorities here start at
    // 1.
    Engine::Ref<GameScreen> Screen(const std::string& name, int priority = 0) {
        const Engine::Ref<GameScreen> screen = Engine::GameObject::Create(name)->AddComponent<GameScreen>();
        screen->Priority = priority;
        screen->ScreenTitle = name;
        return screen;
    }

    // The last two arguments are lengths in seconds, and 0 leaves the pop-up without that
    // timeline.
    Engine::Ref<Dialog> PopUp(const std::string& name, int priority, double show, double hide) {
        const Engine::Ref<Dialog> dialog = Engine::GameObject::Create(name)->AddComponent<Dialog>();
        dialog->Priority = priority;
        dialog->show = Timeline(*dialog, show);
        dialog->hide = Timeline(*dialog, hide);
        return dialog;
    }

    static Engine::Ref<Engine::PlayableDirector> Timeline(Dialog& dialog, double seconds) {
        if (seconds <= 0.0) {
            return nullptr;
        }
        const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Timeline");
        holder->GetTransform()->SetParent(dialog.GetTransform());
        const Engine::Ref<Engine::PlayableDirector> director = holder->AddComponent<Engine::PlayableDirector>();
        // The stack has to be the one that plays the timeline. A director that played on awake
        // would run before the pop-up is pushed.
        director->SetPlayOnAwake(false);
        const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
        asset->duration = seconds;
        director->SetTimeline(asset.Get());
        return director;
    }

    Engine::Ref<Manager> manager;
    std::string blocks;
    std::string canvas;
};

TEST_F(LayerStackTest, APausingPopUpPausesEveryStartedLayerAndItsRemovalResumesOnlyTheNewFront) {
    const Engine::Ref<GameScreen> home = Screen("Home");
    const Engine::Ref<Dialog> first = PopUp("First", 10, 0, 0);
    const Engine::Ref<Dialog> second = PopUp("Second", 20, 0, 0);
    manager->AddLayer(home.Get(), false);
    manager->AddLayer(first.Get(), false);
    EXPECT_FALSE(home->IsPaused()) << "a pop-up that does not pause leaves the screen running";
    // The flag asks for a pause of what is already running, and it reaches both layers below, not
    // just the nearest one.
    manager->AddLayer(second.Get(), true);

    EXPECT_EQ(manager->ActiveLayer(), second);
    EXPECT_TRUE(second->IsStarted());
    EXPECT_TRUE(home->IsPaused());
    EXPECT_TRUE(first->IsPaused());
    // The reason names the kind of layer and then the object, so each paused layer leaves a line
    // of its own.
    EXPECT_NE(blocks.find("block [ScreenBehaviour - PauseScene - GameScreen] Home"), std::string::npos);
    EXPECT_NE(blocks.find("block [ScreenBehaviour - PauseScene - PopUp] First"), std::string::npos);

    manager->RemoveLayer(second.Get(), false);
    EXPECT_EQ(manager->ActiveLayer(), first);
    EXPECT_FALSE(first->IsPaused());
    EXPECT_TRUE(home->IsPaused()) << "only the new front comes out of pause";
}

TEST_F(LayerStackTest, ALayerBelowTheFrontStaysUnstartedAndEqualPrioritiesKeepTheirOrder) {
    const Engine::Ref<Dialog> front = PopUp("Front", 5, 0, 0);
    const Engine::Ref<Dialog> low = PopUp("Low", 1, 0, 0);
    const Engine::Ref<Dialog> same = PopUp("Same", 5, 0, 0);
    manager->AddLayer(front.Get(), false);
    // The lower priority puts this layer behind the front one although it is pushed later, so it
    // has no reason to start.
    manager->AddLayer(low.Get(), false);
    EXPECT_FALSE(low->IsStarted());
    EXPECT_EQ(manager->ActiveLayer(), front);

    manager->AddLayer(same.Get(), false);
    EXPECT_EQ(manager->ActiveLayer(), same) << "of equal priorities, the later push is in front";
    // The list runs from back to front: here Low, Front, Same. The active layer is therefore its
    // last element.
    EXPECT_EQ(manager->Layers().front(), low);
}

TEST_F(LayerStackTest, AShowTimelineHoldsPushesAndTheHideTimelineOrdersTheCallbacks) {
    const Engine::Ref<Dialog> dialog = PopUp("Dialog", 10, 0.5, 0.25);
    const Engine::Ref<Dialog> next = PopUp("Next", 20, 0, 0);
    // The pop-up is prepared within this call, but its half second of show keeps the manager from
    // being ready.
    manager->AddLayer(dialog.Get(), false);
    EXPECT_EQ(dialog->prepared, 1);
    EXPECT_FALSE(dialog->IsStarted()) << "the show timeline starts the pop-up, not the stack";
    EXPECT_FALSE(manager->Ready());

    // Pushed while the manager is not ready, this layer is left unstarted, even though its
    // priority of 20 is above the dialog's 10.
    manager->AddLayer(next.Get(), false);
    EXPECT_FALSE(next->IsStarted());
    Wait(0.6);
    EXPECT_TRUE(manager->Ready());
    EXPECT_FALSE(next->IsStarted()) << "the end of a show wait restores only the flag";

    manager->RemoveLayer(next.Get(), false);
    // The timeline here has only a length and nothing in it that would start the pop-up, so the
    // case does so by hand before closing it.
    dialog->StartScene();
    std::string order;
    // Neither callback runs within the call, because the hide takes 0.25 seconds. Once it is over,
    // the fourth argument runs before the third, giving "prev callback ".
    manager->RemoveLayer(
        dialog.Get(), true, [&order] { order += "callback "; }, [&order] { order += "prev "; });
    ExpectError("[LayersChanged] No layer available");
    EXPECT_EQ(order, "");
    Wait(0.3);
    EXPECT_EQ(order, "prev callback ");
    // The removal asked for the object to be destroyed. That takes one more frame, after which the
    // reference tests as false.
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(manager->ActiveLayer(), nullptr);
}

TEST_F(LayerStackTest, AReusedPopUpStartsAgainOnItsSecondOpening) {
    const Engine::Ref<Dialog> confirm = PopUp("Confirm", 10, 0, 0);
    // The removal keeps the object, so the second pass pushes the same pop-up again. IsStarted has
    // to be false in between, or the check in the second pass would prove nothing.
    for (int opening = 0; opening < 2; ++opening) {
        manager->AddLayer(confirm.Get(), true);
        EXPECT_TRUE(confirm->IsStarted()) << "opening " << opening;
        manager->RemoveLayer(confirm.Get(), false);
        EXPECT_FALSE(confirm->IsStarted());
    }
    ExpectError("[LayersChanged] No layer available");
    EXPECT_EQ(manager->ActiveLayer(), nullptr);
}

TEST_F(LayerStackTest, ClosingAPopUpWhileItShowsStopsTheShowAndStillCallsBack) {
    const Engine::Ref<Dialog> dialog = PopUp("Dialog", 10, 1.0, 0);
    const Engine::Ref<Dialog> queued = PopUp("Queued", 5, 0, 0);
    manager->AddLayer(dialog.Get(), false);
    manager->AddLayer(queued.Get(), false);
    Wait(0.2);
    bool closed = false;
    // This pop-up waited behind the other and was never started. Its callback must run all the
    // same, or whoever waits for the answer would wait for ever.
    manager->RemoveLayer(queued.Get(), false, [&closed] { closed = true; });
    EXPECT_TRUE(closed) << "a queued pop-up that closes still answers";

    bool answered = false;
    // Only 0.2 of the show's 1.0 second has passed. With no hide timeline the closing is complete
    // within the call: the callback has run, the director no longer plays and the manager is ready
    // again.
    manager->RemoveLayer(dialog.Get(), false, [&answered] { answered = true; });
    ExpectError("[LayersChanged] No layer available");
    EXPECT_TRUE(answered);
    EXPECT_EQ(dialog->ShowTimeline()->State(), Engine::PlayState::Paused);
    EXPECT_TRUE(manager->Ready());
    // Carries the time to 1.2 seconds, past the point where the show would have ended. That end
    // must neither start the closed pop-up nor disturb the ready flag.
    Wait(1.0);
    EXPECT_FALSE(dialog->IsStarted());
    EXPECT_TRUE(manager->Ready());

    manager->AddLayer(dialog.Get(), false);
    EXPECT_EQ(dialog->prepared, 2) << "a later opening is not ignored";
}

TEST_F(LayerStackTest, RemoveLayerOnlyLeavesTheNewFrontAsItIs) {
    const Engine::Ref<GameScreen> home = Screen("Home");
    const Engine::Ref<Dialog> dialog = PopUp("Dialog", 10, 0, 0);
    manager->AddLayer(home.Get(), false);
    manager->AddLayer(dialog.Get(), true);
    // RemoveLayer would resume Home as the new front. RemoveLayerOnly makes it the active layer
    // but leaves it in the pause that the push caused, so resuming is up to the caller.
    manager->RemoveLayerOnly(dialog.Get(), true);
    EXPECT_EQ(manager->ActiveLayer(), home);
    EXPECT_TRUE(home->IsPaused());
    Step();
    EXPECT_FALSE(dialog);
    manager->RemoveLayerOnly(home.Get(), false);
    EXPECT_EQ(manager->ActiveLayer(), nullptr);
}

TEST_F(LayerStackTest, AsyncPushWaitsForAStartedGameScreen) {
    const Engine::Ref<Dialog> dialog = PopUp("Dialog", 10, 0, 0);
    // Without an active game screen the routine keeps waiting, so three frames change nothing.
    // Once a screen has been made active and started, the next frame completes the push.
    Engine::Routines::Start(manager.Get(), manager->AddLayerAsync(dialog, false));
    Step(3);
    EXPECT_FALSE(dialog->IsStarted());
    const Engine::Ref<GameScreen> screen = Screen("Customisation");
    manager->SetActiveGameScreen(screen.Get());
    screen->StartScene();
    Step();
    EXPECT_TRUE(dialog->IsStarted());
}

TEST_F(LayerStackTest, TheHelpersMatchParametersByExactNameAndFindTheFirstScreen) {
    const auto controller = Engine::Create<Engine::AnimatorController>();
    // The hash is made from the same name, so the parameter is consistent whichever of the two a
    // lookup uses. "ison" must still fail, as case counts.
    controller->parameters.push_back({.name = "IsOn", .nameHash = Engine::AnimatorParameterId("IsOn").hash});
    const auto animated = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    EXPECT_FALSE(GameManager::AnimatorHasParameter(animated.Get(), "IsOn")) << "no controller, no parameters";
    animated->SetController(controller.Get());
    EXPECT_TRUE(GameManager::AnimatorHasParameter(animated.Get(), "IsOn"));
    EXPECT_FALSE(GameManager::AnimatorHasParameter(animated.Get(), "ison"));
    // A null animator is accepted and simply has no parameters.
    EXPECT_FALSE(GameManager::AnimatorHasParameter(nullptr, "IsOn"));

    const auto plain = Engine::GameObject::Create("Plain");
    const Engine::Ref<GameScreen> first = Screen("First");
    const Engine::Ref<GameScreen> second = Screen("Second");
    // The order of the list decides, not the order of creation: the plain object is passed over,
    // and the screen made second is returned because it stands before the first.
    EXPECT_EQ(GameManager::GetRootGameScreen({plain, Engine::Ref<Engine::GameObject>(second->GetGameObject()),
                                              Engine::Ref<Engine::GameObject>(first->GetGameObject())}),
              second);
    EXPECT_EQ(GameManager::GetRootGameScreen({plain}), nullptr);
}

}  // namespace
}  // namespace Quorvel
