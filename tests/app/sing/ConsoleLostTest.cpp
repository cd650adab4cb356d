#include <gmock/gmock.h>

#include "app/backstack/BackButtonManager.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/scene/FrameLoop.h"
#include "link/client/LiteNetGameClient.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LitenetAutoConnectionState.h"
#include "tests/app/sing/SingingApp.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using QBGame::EAppState;

/// What the singer sees when the console goes away, when the phone sleeps, and when they leave the microphone.
class ConsoleLostTest : public SingingApp {
protected:
    void Sing() {
        OpenHome(true);
        PairWithTheCode();
        ASSERT_TRUE(WaitForDisplay(Display::Playing));
        // The home button comes in once the screen has faded in.
        Wait(1);
    }

    bool LinkUp() const { return QBGame::PairingManager::GetLiteNetClient(Edition())->IsConnected(); }
    const QBGame::LitenetAutoConnectionState& Reconnection() const {
        return *dynamic_cast<const QBGame::LitenetAutoConnectionState*>(
            Screens().GetState(QBGame::AppKey(EAppState::LitenetAutoConnection, Edition())));
    }
    int StepsBack() const { return QBGame::BackButtonManager::Instance(Edition())->Count(); }
};

TEST_P(ConsoleLostTest, ALostConsoleIsFoundAgainByRetry) {
    // The pairing service's ping, which went with the console, fails at whichever step the kill caught it.
    for (const char* cut : StandIns::c_CutOffErrors) {
        AllowErrors(cut);
    }
    Sing();
    standIns.Kill();
    ASSERT_TRUE(Within(15, [this] { return TopScreen() == EAppState::LitenetAutoConnection; }));
    // The reconnection gives up under its time-out and says so on the microphone screen. The wait is longer than
    // the time-out by a margin for a busy machine, on which the frames come late.
    ASSERT_TRUE(WaitForDisplay(Display::Disconnected, 30));
    Wait(0.5);
    EXPECT_EQ(Label("MicrophoneDisconnectedText"),
              QBGame::LocalizationWrapper::GetLocalizedText("ReconnectionFailedText"));

    standIns.Restart();
    standIns.Command("forget");
    Tap("RetryButton");
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr && Microphone()->IsConnected(); }));
    EXPECT_FALSE(standIns.WaitFor("console.audio", 1, [this] { Step(1); }).empty());
}

TEST_P(ConsoleLostTest, TheSingersLabelGoesWithThePlayerAndTheWeakNetworkBadgeWithTheLink) {
    for (const char* cut : StandIns::c_CutOffErrors) {
        AllowErrors(cut);
    }
    Sing();
    const bool hasBadge = Edition() == Engine::Edition::ZR2025;
    if (hasBadge) {
        standIns.Command("console ping-delay 400");
        ASSERT_TRUE(Eventually([] { return DrawnAlpha("BadNetworkQuality/Label") > 0.95f; }, [this] { Step(1); }));
    }
    EXPECT_GT(DrawnAlpha("UserName"), 0.95f);
    // The console takes the player away and then turns the microphone off: the label goes with the player, the
    // badge stays with the link, which is still up.
    for (const auto& [command, display] :
         {std::pair("unassign", Display::Unassigned), std::pair("mic-off", Display::Unavailable)}) {
        standIns.Command(std::string("console ") + command);
        ASSERT_TRUE(WaitForDisplay(display)) << command;
        Wait(0.5);
        EXPECT_LT(DrawnAlpha("UserName"), 0.05f) << command;
        if (hasBadge) {
            EXPECT_GT(DrawnAlpha("BadNetworkQuality/Label"), 0.95f) << command;
        }
    }

    standIns.Kill();
    ASSERT_TRUE(WaitForDisplay(Display::Disconnected, 30));
    Wait(1);
    EXPECT_LT(DrawnAlpha("UserName"), 0.05f);
    EXPECT_LT(DrawnAlpha("BadNetworkQuality/Label"), 0.05f);
    EXPECT_LT(DrawnAlpha("PingText"), 0.05f);
    EXPECT_GT(DrawnAlpha("DisconnectedDisplay/MicrophoneDisconnectedText"), 0.95f);
}

TEST_P(ConsoleLostTest, APauseDropsTheLinkAndTheResumeReconnectsOnce) {
    Sing();
    standIns.Command("forget");
    Engine::FrameLoop::SendPause(true);
    Step(1);
    EXPECT_FALSE(LinkUp());
    Engine::FrameLoop::SendPause(false);
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr && Microphone()->IsConnected(); }));
    Wait(1);
    EXPECT_EQ(standIns.Received("console.connected").size(), 1u);
}

TEST_P(ConsoleLostTest, ALinkLostAgainAsTheReconnectionClosesIsLookedForAgainAndKeepsTheWayBack) {
    Sing();
    const int stepsBack = StepsBack();
    // The phone sleeps and wakes: the reconnection comes and finds the console at once.
    Engine::FrameLoop::SendPause(true);
    Step(1);
    Engine::FrameLoop::SendPause(false);
    ASSERT_TRUE(Within(15, [this] { return Reconnection().Active() && Reconnection().IsEnded(); }));
    // It sleeps again once the reconnection has decided, while it closes: the link is lost once more, and a
    // reconnection must come again once the microphone screen is uncovered.
    Engine::FrameLoop::SendPause(true);
    Engine::FrameLoop::SendPause(false);
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr && Microphone()->IsConnected(); }));
    EXPECT_EQ(standIns.Received("console.connected").size(), 3u);
    // The step back that leads to the menu is still noted, so that Home comes at the end of the way out.
    EXPECT_EQ(StepsBack(), stepsBack);
    Wait(1);
    Tap("HomeButton");
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 5));
}

TEST_P(ConsoleLostTest, TheHomeButtonClosesTheLinkAndStopsTheRecorder) {
    Sing();
    Tap("HomeButton");
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 5));
    EXPECT_FALSE(LinkUp());
    EXPECT_FALSE(QBGame::MicrophoneScreenState::IsRecording(Edition()));
    EXPECT_TRUE(standIns.WaitFor("console.disconnected", 1, [this] { Step(1); }).size() >= 1);
}

TEST_P(ConsoleLostTest, APauseWhileTheScreenFadesOutToHomeStillEndsOnHome) {
    Sing();
    Tap("HomeButton");
    Wait(0.5);
    Tap("ValidateButton");
    // Leaving closes the link and begins the fade to Home; the phone sleeps and wakes meanwhile.
    ASSERT_TRUE(WaitUntil([this] { return !LinkUp(); }, 2.0));
    Engine::FrameLoop::SendPause(true);
    Step(2);
    Engine::FrameLoop::SendPause(false);
    ASSERT_TRUE(Within(15, [this] { return TopScreen() == EAppState::Home; }));
    Wait(1);
    EXPECT_EQ(TopScreen(), EAppState::Home);
    EXPECT_TRUE(CanTap("StartSingButton"));
    EXPECT_FALSE(LinkUp());
}

TEST_P(ConsoleLostTest, AYesAnsweredWhileTheReconnectionCoversTheScreenLeavesItWhole) {
    Sing();
    // The console drops the phone as the singer asks to leave. Whichever the phone meets first, the question opens
    // over the reconnection, or the reconnection waits for the question to close; either way it covers the
    // microphone screen at the answer, and then until the link is back.
    standIns.Command("console kick");
    Tap("HomeButton");
    ASSERT_TRUE(Within(15, [this] { return TopScreen() == EAppState::LitenetAutoConnection || !LinkUp(); }));
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr && Microphone()->IsConnected(); }));
    ASSERT_TRUE(WaitForDisplay(Display::Playing));
    Wait(1);
    EXPECT_GT(DrawnAlpha("PlayingDisplay/Heading"), 0.95f);
}

// A Yes that reaches the step back takes the home button away, also when the step finds nothing to leave by: here
// a console client that holds no pairing connector, which keeps the link and the screen as they are.
TEST_P(ConsoleLostTest, AYesThatFindsNothingToLeaveByStillTakesTheHomeButtonAway) {
    Sing();
    QBGame::LiteNetGameClient::Instance(Edition())->SetAppConnector(nullptr);
    EXPECT_GT(DrawnAlpha("HomeButton/Icon"), 0.95f);
    Tap("HomeButton");
    Wait(0.5);
    Tap("ValidateButton");
    Wait(1);
    EXPECT_NE(Microphone(), nullptr);
    EXPECT_TRUE(LinkUp());
    EXPECT_LT(DrawnAlpha("HomeButton/Icon"), 0.05f);
}

TEST_P(ConsoleLostTest, HomeLeadsToHomeWhenNoStepBackIsLeft) {
    Sing();
    // A screen that covered the microphone screen may have spent the step back to the menu, which leaves the
    // screen alone with nothing noted to go back to.
    QBGame::BackButtonManager::ClearRegisteredStates(Edition());
    Tap("HomeButton");
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 5));
    Wait(1);
    EXPECT_TRUE(CanTap("StartSingButton"));
    EXPECT_FALSE(LinkUp());
    EXPECT_FALSE(QBGame::MicrophoneScreenState::IsRecording(Edition()));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ConsoleLostTest,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025), EditionName);

}  // namespace
}  // namespace Testing
