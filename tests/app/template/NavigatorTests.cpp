/*
 * Checks how GamepadNavigator picks the next button from a direction, clicks the selected one, and
 * treats wrap-around, withdrawn buttons and silenced input. The fixture puts a GamepadController
 * and the navigator on one QBObject and builds a grid of three buttons. Tests hand the grid over
 * through the static methods, feed keys, and read the selection back by name. Every engine step is
 * followed by an update of the root, so a key has arrived before the controller and the navigator
 * look at it.
 */
#include <gtest/gtest.h>

#include "app/template/gamepad/GamepadController.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/navigation/GamepadNavigator.h"
#include "app/template/sound/AudioManager.h"
#include "app/template/sound/AudioPlayer.h"
#include "engine/core/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Inputs::GamepadController;
using QBGame::Inputs::GamepadNavigator;

class Navigation : public Testing::EngineFixture {
public:
    Navigation() {
        // The sheet's row binds the directions to letters, which no input axis reads.
        QBGame::TemplateHost::Get().GamepadBindings = [](int type) -> std::optional<QBGame::TemplateGamepadBindings> {
            if (type != static_cast<int>(QBGame::Const::EGamepadType::Keyboard)) {
                return std::nullopt;
            }
            return QBGame::TemplateGamepadBindings{{"J", "L", "I", "K", "Return", "Escape", "", "", "", "", "", ""}};
        };
        // The platform has to be known before the controller is added below, since its sources
        // depend on it.
        Engine::Device::Profile().Platform = Engine::RuntimePlatform::WindowsPlayer;
        // The result is dropped; the call makes sure an audio manager is there before the
        // navigator plays a sound.
        QBGame::Sound::AudioManager::Instance(Engine::Edition::ZR2025);
        Root = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
        Root->AddQBComponent<GamepadController>();
        Navigator = Root->AddQBComponent<GamepadNavigator>();
        Grid = Build(R"(name: Grid
children:
  - {name: A, RectTransform: {size: [20, 20]}, Image: {}, Button: {}}
  - {name: B, RectTransform: {size: [20, 20]}, Image: {}, Button: {}}
  - {name: C, RectTransform: {size: [20, 20]}, Image: {}, Button: {}}
)");
        // The buttons form a triangle with C above the middle of A and B. From A, right leads to B
        // and up leads to C; from B nothing lies further right, which the wrap-around test needs.
        Place("A", {0, 0});
        Place("B", {100, 0});
        Place("C", {50, 100});
    }

    static Engine::Button* ButtonOf(std::string_view name) { return Get<Engine::Button>(name).Get(); }

    static void Place(std::string_view name, Engine::Vector2 position) {
        // The layout places a rectangle by its anchored position; the navigator reads the world position that follows.
        Get<Engine::RectTransform>(name)->SetAnchoredPosition(position);
    }

    /// Presses the keys in one frame, runs it, and lets them go.
    void Press(std::initializer_list<Engine::KeyCode> keys) {
        for (const Engine::KeyCode key : keys) {
            Engine::InputFeed::Key(key, true);
        }
        // All the keys go down in this one frame. The second frame below sees them released, so
        // the next Press of the same key counts as a new one.
        Step(1);
        Root->Update();
        for (const Engine::KeyCode key : keys) {
            Engine::InputFeed::Key(key, false);
        }
        Step(1);
        Root->Update();
    }

    static std::string Current() {
        const auto button = GamepadNavigator::CurrentSelectedButton();
        return button ? button->Name() : "none";
    }

    /// The first play of the clip loads it; later ones come from the cache.
    int Sounds() const { return CountLogged("SelectMenuItem was not preloaded"); }

    std::shared_ptr<ZADidaz::QBObject> Root;
    std::shared_ptr<GamepadNavigator> Navigator;
    Engine::Ref<Engine::GameObject> Grid;
};

TEST_F(Navigation, MovesToTheBestPlacedButtonAndClicksIt) {
    GamepadNavigator::PushButtons(Grid.Get(), true);
    // Handing over the same grid again adds nothing: the list stays at three buttons, with the
    // first one selected.
    GamepadNavigator::PushButtons(Grid.Get(), true);
    EXPECT_EQ(Navigator->Buttons().size(), 3u);
    EXPECT_EQ(Current(), "A");

    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "B");
    int clicks = 0;
    ButtonOf("B")->OnClick.Subscribe(nullptr, [&] { ++clicks; });
    Press({Engine::KeyCode::Return});
    EXPECT_EQ(clicks, 1);
    // Clicks from code raise the same OnClick as the Return key, so the count goes from 1 to 2.
    EXPECT_TRUE(GamepadNavigator::ClickOnSelectedButton());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Navigation, ALockedWrapAroundSelectsNothingAndTellsIt) {
    GamepadNavigator::PushButtons(Grid.Get(), true);
    // B is the rightmost button, so a move to the right has no target ahead and can only wrap
    // around.
    GamepadNavigator::SetCurrentSelectedButton(ButtonOf("B"), false);
    int told = 0;
    GamepadNavigator::OnLockedCyclicNavigationRight().Subscribe(nullptr, [&] { ++told; });
    GamepadNavigator::SetLockCyclicNavigation(true, false);
    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Sounds(), 1);

    // Unlocked, the best button behind or beside wins: C scores -0.004 against A's -0.01.
    GamepadNavigator::SetLockCyclicNavigation(false, false);
    // The scores equal the offset along the direction divided by the squared distance. From B, A
    // lies at (-100, 0), which gives -100 / 10000 = -0.01; C lies at (-50, 100), which gives -50 /
    // 12500 = -0.004. The higher value wins, so C is selected.
    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "C");
    EXPECT_EQ(told, 1);
}

TEST_F(Navigation, TwoAxesInOneFrameMakeTwoMovesAndTwoSounds) {
    GamepadNavigator::PushButtons(Grid.Get(), true);
    GamepadNavigator::SetCurrentSelectedButton(ButtonOf("B"), false);
    // Fed by hand and not through Press, which would run a second frame; both moves have to come
    // from a single update.
    Engine::InputFeed::Key(Engine::KeyCode::J, true);
    Engine::InputFeed::Key(Engine::KeyCode::I, true);
    Step(1);
    Root->Update();
    // Left reaches A, then up from A reaches C, each with its sound.
    EXPECT_EQ(Current(), "C");
    // Counts the sources in use, because the log line behind Sounds appears for the first play
    // only and could not tell two sounds from one.
    EXPECT_EQ(QBGame::Sound::AudioPlayer::Registered()->ActiveAudioSources().size(), 2u);
}

TEST_F(Navigation, WithdrawingTheCurrentButtonFallsBack) {
    GamepadNavigator::PushButtons(Grid.Get(), true);
    // A is selected since the push. Once it is withdrawn the selection must move to a button still
    // in the list, here B.
    GamepadNavigator::RemoveButton(ButtonOf("A"), true);
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Navigator->Buttons().size(), 2u);
}

TEST_F(Navigation, MarkedButtonsNearOnesAndLockedInputAreLeftOut) {
    QBGame::TemplateHost::Get().IgnoredByNavigator = [](const Engine::GameObject& object) {
        return object.Name() == "C";
    };
    GamepadNavigator::PushButtons(Grid.Get(), true);
    EXPECT_EQ(Navigator->Buttons().size(), 2u);
    // B now lies to the right of A by only 0.01, at a distance of about 0.022. That is too near to
    // count as a target, and C was never added, so the selection stays on A.
    Place("B", {0.01f, 0.02f});
    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "A");

    // With B back in its place the same key would move the selection, so only the lock can be what
    // holds it.
    Place("B", {100, 0});
    GamepadController::Lock();
    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "A");
    // Released before the fade begins, so each of the two is shown to stop the navigator alone.
    GamepadController::Unlock();
    bool fading = true;
    QBGame::TemplateHost::Get().IsFading = [&] { return fading; };
    Press({Engine::KeyCode::L});
    EXPECT_EQ(Current(), "A");
}

TEST_F(Navigation, TheArrowsMoveThroughTheStick) {
    GamepadNavigator::PushButtons(Grid.Get(), true);
    Press({Engine::KeyCode::RightArrow});
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(Navigation, NothingHappensWithoutANavigator) {
    // The fixture adds its navigator for the default edition only. For the other edition the
    // queries give false or an empty result, and pushing buttons has no effect.
    EXPECT_FALSE(GamepadNavigator::ClickOnSelectedButton(Engine::Edition::ZR2024));
    GamepadNavigator::PushButtons(Grid.Get(), true, Engine::Edition::ZR2024);
    EXPECT_FALSE(GamepadNavigator::CurrentSelectedButton(Engine::Edition::ZR2024));
}

}  // namespace
