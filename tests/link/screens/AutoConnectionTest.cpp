/*
 * Drives the screen that reconnects to a stored pairing, from opening to either a connection or
 * the pairing tutorial. The tests prepare the pairing, the network or the console first, then open
 * the screen and watch its connection state apart from its end, because a minimum wait can keep it
 * open after the result is known. Successful runs cover both editions; the failures use the
 * fixture's own edition and mostly open Home beforehand.
 */
#include <gmock/gmock.h>

#include "app/sheets/TimeRSD.h"
#include "engine/core/device/Device.h"
#include "engine/core/reflection/Json.h"
#include "framework/fsm/FSMState.h"
#include "link/pairing/AppConnector.h"
#include "link/pairing/Base64.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LitenetAutoConnectionState.h"
#include "tests/link/screens/ScreenFixture.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using Result = QBGame::LitenetAutoConnectionState::EConnectionState;

class AutoConnectionTest : public ScreenFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    // Looks the screen up by the current edition, so Choose has to come before it when a test
    // picks another one. The cast must succeed, since its result is dereferenced at once.
    QBGame::LitenetAutoConnectionState& Screen() const {
        return *dynamic_cast<QBGame::LitenetAutoConnectionState*>(
            Machine().GetState(AppKey(EAppState::LitenetAutoConnection, edition)));
    }
};

TEST_P(AutoConnectionTest, AStoredPairingConnectsWithoutACodeAndLoadsTheMicrophoneAfterTheWait) {
    Choose(GetParam());
    StorePairing();
    Open(EAppState::LitenetAutoConnection);
    EXPECT_TRUE(IsShown("ConnectionLoader"));
    EXPECT_FALSE(IsShown("ReconnectionLoader"));
    ASSERT_TRUE(Within(5, [this] { return Screen().ConnectionState() == Result::Connected; }));
    EXPECT_FALSE(Screen().IsEnded());  // the minimum wait of a first connection
    ASSERT_TRUE(Within(5, [this] { return Screen().IsEnded(); }));
    EXPECT_GE(Screen().StateTime(), 1.0f);
    // The one entry comes from storing the pairing; connecting adds no second exchange with the
    // pairing service.
    EXPECT_EQ(standIns.Received("pairing.companion").size(), 1u);
    EXPECT_EQ(standIns.Received("console.request").at(0).at("answer"), "accepted");
    // The -2 passed along cannot be mistaken for the expected level, so a value that was never
    // written fails the check.
    const int level =
        ZADidaz::AdvancedFSM::FSMState::ReadValue<int>(AppKey(QBGame::EStateExchange::LevelToLoad, edition), -2);
    EXPECT_EQ(level, 1);  // the row "Microphone" of the level sheet
}

INSTANTIATE_TEST_SUITE_P(Editions, AutoConnectionTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

// GoogleTest does not let TEST_F and TEST_P share a suite, so the plain tests get a class of their
// own. They have no parameter and must not call GetParam.
class AutoConnectionFailureTest : public AutoConnectionTest {};

TEST_F(AutoConnectionFailureTest, WithoutAPairingTheTutorialOpensAfterTheWait) {
    Open(EAppState::Home);
    Open(EAppState::LitenetAutoConnection);
    // The result is known at once, yet the screen stays on top for the minimum wait: it is still
    // there after 0.9 seconds and gives way later.
    EXPECT_EQ(Screen().ConnectionState(), Result::Disconnected);
    Wait(0.9);
    EXPECT_TRUE(IsTop(EAppState::LitenetAutoConnection));
    ASSERT_TRUE(WaitForTop(EAppState::PairingTutorial));
}

TEST_F(AutoConnectionFailureTest, OffTheLocalNetworkAStoredPairingIsNotTried) {
    StorePairing();
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Open(EAppState::Home);
    Open(EAppState::LitenetAutoConnection);
    ASSERT_TRUE(WaitForTop(EAppState::PairingTutorial));
    // The tutorial would also open after a failed attempt; only the absence of a request shows
    // that none was made.
    EXPECT_TRUE(standIns.Received("console.request").empty());
}

TEST_F(AutoConnectionFailureTest, AConsoleThatIsOffEndsTheAttemptThroughItsDisconnection) {
    StorePairing();
    standIns.Command("console stop");
    Open(EAppState::Home);
    Open(EAppState::LitenetAutoConnection);
    // The limit is longer here because the attempt really starts and has to run until the link
    // gives up.
    ASSERT_TRUE(WaitForTop(EAppState::PairingTutorial, 10));
    EXPECT_EQ(Screen().ConnectionState(), Result::Disconnected);
}

// The connect step fails before any peer exists; the screen hears of it as a disconnection and does not wait.
TEST_F(AutoConnectionFailureTest, APairingWithAnUnusableAddressEndsAsADisconnection) {
    ExpectError("received OnError");
    ExpectError("Cannot resolve");
    StorePairing();
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    auto pairing = connector->GetPersistedPairingInfos<Quorvel::Companion::App::CompanionConnectResponse>().at(0);
    pairing.Result->gameLocalIp = "";
    // The pairing carries its data twice, as an object and as Base64 text of the same JSON. The
    // text is made anew from the changed object so that the two agree when stored.
    pairing.result = Quorvel::Companion::Base64::Base64Utf8Convert(Engine::Json::ToJson(*pairing.Result));
    connector->LocalPersist(pairing);
    Open(EAppState::Home);
    Open(EAppState::LitenetAutoConnection);
    // Checked without any waiting: the failure is reported while the screen is still being opened.
    EXPECT_EQ(Screen().ConnectionState(), Result::Disconnected);
    ASSERT_TRUE(WaitForTop(EAppState::PairingTutorial, 2));
}

// A link that is only being opened is no connection: a retry after the time-out waits for the link's own answer
// instead of reporting success with no console.
TEST_F(AutoConnectionFailureTest, ARetryWhileTheLinkIsStillOpeningClaimsNoSuccess) {
    QBGame::TimeRSD::Instance()->PairingTimeout = 1.5f;
    QBGame::TimeRSD::Instance()->ConnectionWaitingTime = 0.5f;
    // The link must still be opening when the screen's own time-out of 1.5 seconds strikes, so its
    // limit is set far beyond that.
    const Engine::SettingOverride patient("link.timeout_ms", "60000");
    StorePairing();
    standIns.Command("console stop");
    Open(EAppState::Home);
    Open(EAppState::LitenetAutoConnection);
    // Without an application object the time-out's pop-up answers at once with its validation: a new attempt.
    ASSERT_TRUE(Within(3, [this] { return Screen().StateTime() > 1.6f; }));
    EXPECT_EQ(Screen().ConnectionState(), Result::Waiting);
    EXPECT_FALSE(Screen().IsOver());
    // The link's state already reads Connected with the console stopped, so a screen that relied
    // on it alone would claim success here.
    EXPECT_EQ(Network::ConnectionState(edition), QBGame::ConnectionState::Connected);
}

}  // namespace
}  // namespace Testing
