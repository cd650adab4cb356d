/*
 * Plays the state-machine and pool gallery scenes through taps and key presses, then checks what
 * is shown, how far a box has grown and which messages were logged. The fixture opens the
 * state-machine scene before each test; the pool test then opens its own. Steps within a test
 * build on each other, because a choice stays made and the logged counts keep adding up.
 */
#include <gmock/gmock.h>

#include "engine/input/InputFeed.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/demos/Demo1.h"
#include "game/demos/DemoManager.h"
#include "game/demos/PoolDemo.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class DemosTest : public Testing::EngineFixture {
protected:
    DemosTest() { OpenGalleryScene("toolbox/StateMachines"); }

    /// Holds a key for `frames` frames.
    void Hold(Engine::KeyCode key, int frames) {
        Engine::InputFeed::Key(key, true);
        Step(frames);
        Engine::InputFeed::Key(key, false);
        // A frame with the key up, so that the release has been played before the next key goes
        // down.
        Step(1);
    }
};

TEST_F(DemosTest, TheSwitcherShowsOneDemonstrationAtATime) {
    for (const char* stage : {"Stage1", "Stage2", "Stage3", "Stage4"}) {
        EXPECT_FALSE(IsShown(stage)) << "none before a choice: " << stage;
    }
    Tap("One");
    EXPECT_TRUE(IsShown("Stage1"));
    EXPECT_FALSE(IsShown("Stage2"));
    Tap("Three");
    EXPECT_TRUE(IsShown("Stage3"));
    EXPECT_FALSE(IsShown("Stage1"));
    EXPECT_FALSE(Get<AnimatedDemo::DemoManager>("Demos")->demos[0].script->IsActiveAndEnabled());

    // Stage3 is showing at this point and must go too: 0 means no choice here, not the first
    // stage.
    Get<AnimatedDemo::DemoManager>("Demos")->Select(0);
    for (const char* stage : {"Stage1", "Stage2", "Stage3", "Stage4"}) {
        EXPECT_FALSE(IsShown(stage)) << stage;
    }
}

TEST_F(DemosTest, HoldingAKeyRestartsTheStateOnlyWhenTheMachineIsToldTo) {
    Tap("One");
    const Engine::Ref<StateMachine::AnimatedDemo::Demo1> demo = Get<StateMachine::AnimatedDemo::Demo1>("Stage1");
    const Engine::Ref<Engine::RectTransform> box = Get<Engine::RectTransform>("Grow");
    Hold(Engine::KeyCode::Z, 60);
    EXPECT_EQ(box->SizeDelta(), Engine::Vector2(0.0f));

    Hold(Engine::KeyCode::A, 60);
    EXPECT_EQ(box->SizeDelta(), Engine::Vector2(560.0f));
    Hold(Engine::KeyCode::Z, 60);

    demo->stateMachine.setStateIfSame = true;
    // Hold would let the key go before the checks, so the key is pressed by hand and released
    // after them.
    Engine::InputFeed::Key(Engine::KeyCode::A, true);
    Step(60);
    // Asked again every frame, the show never gets past its start.
    EXPECT_LT(box->SizeDelta().x, 60.0f);
    EXPECT_TRUE(demo->stateMachine.IsPlayingState);
    Engine::InputFeed::Key(Engine::KeyCode::A, false);
}

TEST_F(DemosTest, ThePoolDemoGivesEachTileBackOnce) {
    OpenGalleryScene("toolbox/Pool");
    const Engine::Ref<PoolDemo::PoolDemo> demo = Get<PoolDemo::PoolDemo>("Tray");
    PressKey(Engine::KeyCode::Backspace);  // nothing to give back
    EXPECT_EQ(CountLogged("Object Released!"), 0);

    PressKey(Engine::KeyCode::Return);
    PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(CountLogged("Object Created!"), 2);
    EXPECT_EQ(CountLogged("Object Retrieved!"), 2);
    EXPECT_EQ(demo->Pool().ActiveElements().size(), 2u);

    // Gives back both tiles at once, which takes the total from 0 to 2.
    PressKey(Engine::KeyCode::Space);
    EXPECT_EQ(CountLogged("Object Released!"), 2);
    PressKey(Engine::KeyCode::Backspace);  // the tiles are back already
    EXPECT_EQ(CountLogged("Object Released!"), 2);
    EXPECT_TRUE(demo->LastPoolables().empty());

    PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(CountLogged("Object Created!"), 2);  // a tile from the pool
    // The pool is emptied while one tile is still out. That tile is counted as released once
    // across these two keys, from 2 to 3, and the next Return has to create a third.
    PressKey(Engine::KeyCode::LeftAlt);
    PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(CountLogged("Object Released!"), 3);
    PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(CountLogged("Object Created!"), 3);  // the pool was emptied
}

}  // namespace
}  // namespace Quorvel
