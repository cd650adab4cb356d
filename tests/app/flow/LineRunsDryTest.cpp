#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "app/states/GenericAppState.h"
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

TEST_P(LineRunsDry, HomeClosingUnderTheBlackScreenAloneComesBackInView) {
    OpenHome();
    auto* home = dynamic_cast<GenericAppState*>(Screens().TopState());
    ASSERT_NE(home, nullptr);
    // The black screen comes down and stays, as it does when the next screen is to lift it.
    home->CloseWithFade(nullptr, 0.5f);
    ExpectHomeWhole();
}

TEST_P(LineRunsDry, EveryScreenEndingAtOnceBringsHomeBackAndABackLeavesItThere) {
    OpenHome();
    Tap("BM_StoreButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Store, 5));
    Wait(1.0);
    Tap("BM_HelpButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Tutorial, 5));
    Wait(1.0);
    Tap("PairingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
    Wait(1.0);
    for (const auto& record : Screens().StateStack()) {
        if (record->State() != nullptr) {
            record->State()->EndState();
        }
    }
    ExpectHomeWhole();

    // A back on this Home is a back on Home alone.
    PressKey(Engine::KeyCode::Escape);
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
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
