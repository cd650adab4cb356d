#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "framework/fsm/FSMState.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// An edition's line whose screens all leave without a next one: the app keeps the edition and shows its Home
/// again, rather than ending the edition's state and leaving a blank window.
class LineRunsDry : public Testing::ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void OpenHome() {
        StartApp(GetParam());
        Wait(1.0);
        if (IsShown("CancelButton")) {
            Tap("CancelButton");  // the 2025 promotion
            Wait(0.5);
        }
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
    }

    bool GameIsOnTop() const {
        const Engine::Ref<ZADidaz::AdvancedFSM::FSM> application = Main::Fsm();
        return application && application->TopState() &&
               application->TopState() == GameAppState::ActiveInstance(GetParam());
    }

    void ExpectHomeWhole() {
        ASSERT_TRUE(WaitForScreen(EAppState::Home, 5));
        Wait(1.0);
        EXPECT_TRUE(GameIsOnTop());
        EXPECT_EQ(Screens().StateStackCount(), 1);
        EXPECT_TRUE(IsShown("StartSingButton"));
        EXPECT_TRUE(CanTap("StartSingButton"));
        EXPECT_TRUE(CanTap("BM_HomeButton"));
    }
};

TEST_P(LineRunsDry, HomeEndingItselfAloneComesBackAndTakesTaps) {
    OpenHome();
    ASSERT_EQ(Screens().StateStackCount(), 1);
    Screens().TopState()->EndState();
    ExpectHomeWhole();

    // Home is whole again: a tap leads on as from any Home.
    Tap("StartSingButton");
    EXPECT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
}

TEST_P(LineRunsDry, AScreenThatEndsItselfOverAnEmptyLineBringsHomeBack) {
    OpenHome();
    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
    Wait(1.0);
    // Home has left under the tutorial; the tutorial then ends with nothing asked after it.
    for (const auto& record : Screens().StateStack()) {
        if (record->State() != nullptr) {
            record->State()->EndState();
        }
    }
    ExpectHomeWhole();
}

TEST_P(LineRunsDry, ABackOnHomeAloneStillDoesNothing) {
    OpenHome();
    Wait(1.0);
    PressKey(Engine::KeyCode::Escape);
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
    ExpectHomeWhole();
}

INSTANTIATE_TEST_SUITE_P(Editions, LineRunsDry, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

}  // namespace
}  // namespace QBGame
