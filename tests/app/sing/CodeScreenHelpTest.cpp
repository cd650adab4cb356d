#include <gmock/gmock.h>

#include "tests/app/sing/SingingApp.h"

namespace Testing {
namespace {

using QBGame::EAppState;

/// The help key of the code screen's keypad opens the pairing tutorial over the code screen, which is drawn on a
/// higher layer than the tutorial.
class CodeScreenHelpTest : public SingingApp {};

TEST_P(CodeScreenHelpTest, TheHelpKeyShowsThePairingTutorialAndLeadsBackToTheKeypad) {
    OpenHome(true);
    OpenTheCodeScreen();
    Tap("PairingTutorialButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5.0));
    Wait(0.5);
    EXPECT_TRUE(CanTap("NextPageButton")) << WhyHidden("NextPageButton");
    while (IsShown("NextPageButton")) {
        Tap("NextPageButton");
        Wait(0.6);
    }
    Tap("CloseButton");
    ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing));
    Wait(0.5);
    TypeCode(standIns.PairingCode());
    EXPECT_TRUE(Within(15, [this] { return Microphone() != nullptr; }));
}

/// After the help key, the walk on to a pairing and a song; the microphone screen's Home button and its question must
/// lead Home, where linking the account shows the account's code screen. The code screen stays out of the back stack,
/// so the tutorial over it must not spend the entry of Home, the screen before it.
class CodeScreenHelpWalk : public CodeScreenHelpTest {
protected:
    void OpenTheTutorialFromTheKeypad() {
        OpenHome(true);
        OpenTheCodeScreen();
        Tap("PairingTutorialButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5.0));
        Wait(0.5);
    }

    void PairSingAndGoHome() {
        ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing, 5.0));
        Wait(0.5);
        EXPECT_TRUE(CanTap("1")) << WhyHidden("1");
        TypeCode(standIns.PairingCode());
        ASSERT_TRUE(WaitForDisplay(Display::Playing));
        Wait(1.0);
        Tap("HomeButton");
        Wait(0.5);
        Tap("ValidateButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Home, 5.0)) << static_cast<int>(TopScreen().value_or(EAppState{}));
        Wait(1.0);
        Tap("LinkAccountButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial, 5.0));
        Wait(0.5);
        while (IsShown("NextPageButton")) {
            Tap("NextPageButton");
            Wait(0.6);
        }
        Tap("CloseButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSynchronization, 5.0));
        Wait(1.5);
        EXPECT_TRUE(CanTap("1")) << WhyHidden("1");
        EXPECT_TRUE(CanTap("0")) << WhyHidden("0");
    }
};

TEST_P(CodeScreenHelpWalk, TheTutorialsCloseThenAPairingLeadHomeFromTheMicrophoneScreen) {
    OpenTheTutorialFromTheKeypad();
    while (IsShown("NextPageButton")) {
        Tap("NextPageButton");
        Wait(0.6);
    }
    Tap("CloseButton");
    PairSingAndGoHome();
}

TEST_P(CodeScreenHelpWalk, TheBackKeyOnTheTutorialThenAPairingLeadHomeFromTheMicrophoneScreen) {
    OpenTheTutorialFromTheKeypad();
    PressKey(Engine::KeyCode::Escape);
    PairSingAndGoHome();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, CodeScreenHelpTest,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025), EditionName);
INSTANTIATE_TEST_SUITE_P(BothEditions, CodeScreenHelpWalk,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025), EditionName);

}  // namespace
}  // namespace Testing
