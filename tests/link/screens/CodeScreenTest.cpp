#include <gmock/gmock.h>

#include "app/states/ControlRegistry.h"
#include "engine/core/device/Device.h"
#include "framework/fsm/FSMState.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LiteNetPairingState.h"
#include "tests/link/screens/ScreenFixture.h"
#include "tests/support/engine/DrawnAlpha.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using Mode = QBGame::CodeScreenState::EDisplayMode;

class CodeScreenTest : public ScreenFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    // Looked up on each call, because Choose replaces the machine and its states. The cast is
    // dereferenced unchecked, so the state under this key must be a LiteNetPairingState.
    QBGame::LiteNetPairingState& Screen() const {
        return *dynamic_cast<QBGame::LiteNetPairingState*>(
            Machine().GetState(AppKey(EAppState::LiteNetPairing, edition)));
    }
    bool Shows(Mode mode) { return Screen().DisplayMode() == mode; }
};

TEST_P(CodeScreenTest, TheConsolesCodeOpensTheLinkStoresItAndLoadsTheMicrophone) {
    Choose(GetParam());
    Open(EAppState::LiteNetPairing);
    EXPECT_EQ(Label("InfoText"), Term("CodeScreenInfo"));
    TypeCode(standIns.PairingCode());
    EXPECT_TRUE(WaitUntil([this] { return Shows(Mode::Waiting); }, 0.5));
    EXPECT_FALSE(CanTap("BackButton"));
    // Either sign of success ends the wait: the machine may have left the state by the time of a
    // check, or the state may be over but still active.
    ASSERT_TRUE(Within(10, [this] {
        return !Machine().GetState(AppKey(EAppState::LiteNetPairing, edition))->Active() || Screen().IsOver();
    }));
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    EXPECT_TRUE(connector->PersistedPairingInfosExist());
    EXPECT_EQ(standIns.Received("console.request").at(0).at("answer"), "accepted");
    const int microphone =
        ZADidaz::AdvancedFSM::FSMState::ReadValue<int>(AppKey(QBGame::EStateExchange::LevelToLoad, edition), -2);
    EXPECT_EQ(microphone, 1);  // the row "Microphone" of the level sheet
}

// The cell that takes the next digit blinks its underscore.
TEST_P(CodeScreenTest, TheCursorCellBlinks) {
    Choose(GetParam());
    Open(EAppState::LiteNetPairing);
    TypeCode("1");
    // Both extremes start at the opposite end, so a cursor that never dims or never lights up
    // within the 60 frames fails one of the limits below.
    float faintest = 1.0f;
    float fullest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        faintest = std::min(faintest, DrawnAlpha("Digit2/Underscore"));
        fullest = std::max(fullest, DrawnAlpha("Digit2/Underscore"));
    }
    EXPECT_LT(faintest, 0.3f);
    EXPECT_GT(fullest, 0.9f);
    // The first cell already holds its digit, so its underscore must not be drawn at all.
    EXPECT_EQ(DrawnAlpha("Digit1/Underscore"), 0.0f);
}

// One way for a code to fail and the key of the text that the screen then shows. With an empty
// command nothing is spoiled, and the test types a wrong code instead.
struct Failure {
    const char* command;  // spoils the pairing service's next answer, or the console
    const char* term;
};

// TEST_F supplies no parameter, so GetParam must not be called in these tests.
class CodeScreenErrorTest : public CodeScreenTest {};

TEST_F(CodeScreenErrorTest, EachFailureShowsItsTextAfterTheWaitAndRetryClearsTheCode) {
    ExpectError("503 Service Unavailable");
    ExpectError("403 Forbidden");
    ExpectError("not JSON of the expected form");
    ExpectError("The answer is larger than 64 KB");
    Open(EAppState::LiteNetPairing);
    const std::string code = standIns.PairingCode();
    // Differs from the real code whatever that is: a real 1111 gives 2222, and any other gives
    // 1111.
    const std::string wrong = code == "1111" ? "2222" : "1111";
    // Stopping the console comes last, because it holds until the start command after the loop,
    // while a fail command spoils one answer only. Naming Failure in the first element gives the
    // list its type, so the rest can be plain braces.
    for (const Failure& failure : {Failure{"", "CodeScreenError1"},
                                   {"fail companionconnect 503", "CodeScreenError2"},
                                   {"fail companionconnect 403", "CodeScreenError4"},
                                   {"fail companionconnect garbage", "CodeScreenError4"},
                                   {"fail companionconnect endless", "CodeScreenError4"},
                                   {"console stop", "CodeScreenError4"}}) {
        const std::string command = failure.command;
        if (!command.empty()) {
            standIns.Command(command);
        }
        TypeCode(command.empty() ? wrong : code);
        EXPECT_TRUE(WaitUntil([this] { return Shows(Mode::Waiting); }, 0.5)) << command;
        ASSERT_TRUE(Within(10, [this] { return Shows(Mode::Error); })) << command;
        EXPECT_EQ(Label("ErrorLayout/Text"), Term(failure.term)) << command;
        // The digits are already gone while the error shows, before Retry is tapped.
        EXPECT_EQ(Screen().Pin(), "");
        EXPECT_TRUE(CanTap("BackButton"));
        Tap("RetryButton");
        EXPECT_TRUE(WaitUntil([this] { return Shows(Mode::Code); }, 0.5));
    }
    standIns.Command("console start");
}

TEST_F(CodeScreenErrorTest, DeleteTakesTheLastDigitButNotOneOfASentCode) {
    Open(EAppState::LiteNetPairing);
    // Delete on an empty code must change nothing, so that 12 and one more delete still leave 1.
    Tap("Keyboard/DeleteButton");
    Step(2);
    TypeCode("12");
    Tap("Keyboard/DeleteButton");
    Step(2);
    EXPECT_EQ(Screen().Pin(), "1");
    EXPECT_FALSE(IsShown("Digit2/Filled"));
    EXPECT_TRUE(IsShown("Digit2/Active"));
    EXPECT_FALSE(IsShown("Digit3/Active"));

    // A sent code cannot be edited: the keypad leaves with the code display.
    standIns.Command("delay companionconnect 3000");
    // The 1 that is left and 234 make four digits, and the fourth sends the code without a further
    // tap. The delayed answer keeps the screen waiting during the checks below.
    TypeCode("234");
    Step(2);
    EXPECT_EQ(Screen().Pin(), "1234");
    EXPECT_FALSE(IsShown("Keyboard/DeleteButton"));
    EXPECT_FALSE(IsShown("Keyboard/5"));
    // 1234 need not be the right code: success and error both end the wait.
    ASSERT_TRUE(Within(10, [this] { return !Shows(Mode::Waiting); }));
    // A single request shows that the shorter codes typed before the fourth digit sent nothing.
    EXPECT_EQ(standIns.Received("pairing.companion").size(), 1u);
}

TEST_F(CodeScreenErrorTest, OffTheLocalNetworkTheKeypadHidesUntilWiFiReturns) {
    Open(EAppState::LiteNetPairing);
    // A reference, since the assignments below must change the device's own profile and not a
    // copy.
    auto& profile = Engine::Device::Profile();
    profile.Reachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Wait(0.6);
    EXPECT_FALSE(IsShown("Keyboard"));
    EXPECT_FALSE(IsShown("Digit1"));
    EXPECT_TRUE(IsShown("NoWifiIcon"));
    EXPECT_EQ(Label("InfoText"), Term("CodeScreenNoWifi"));
    profile.Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Wait(0.6);
    EXPECT_TRUE(IsShown("Keyboard"));
    EXPECT_FALSE(IsShown("NoWifiIcon"));
    EXPECT_EQ(Label("InfoText"), Term("CodeScreenInfo"));
}

// With the link up, the 2025 screen sends this phone's identity instead of the code, and does not wait for a
// connection that has already happened.
TEST_F(CodeScreenErrorTest, WithTheLinkUpTheCodeSendsTheDeviceAndSucceeds) {
    StorePairing();
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    Network::ConnectToConsole(
        edition, connector->GetPersistedPairingInfos<Quorvel::Companion::App::CompanionConnectResponse>()[0]);
    const auto entity = QBGame::PairingManager::GetLiteNetClient(edition);
    ASSERT_TRUE(Within(5, [&] { return entity->IsConnected(); }));
    Open(EAppState::LiteNetPairing);
    TypeCode("1234");
    ASSERT_TRUE(Within(5, [this] { return Screen().IsOver(); }));
    EXPECT_EQ(standIns.WaitFor("console.device").at(0).at("type"), "<");
    // The one request is the one that StorePairing made; typing 1234 added none.
    EXPECT_EQ(standIns.Received("pairing.companion").size(), 1u);
}

// A link that an earlier attempt left trying comes up under the keypad, with no code of this screen behind it: the
// stored pairing that it came from stays.
TEST_F(CodeScreenErrorTest, ALinkThatComesUpByItselfKeepsTheStoredPairing) {
    StorePairing();
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    using Reply = Quorvel::Companion::App::CompanionConnectResponse;
    // Copied before the link comes up, so that later changes to the store cannot alter the value
    // compared against.
    const Reply stored = connector->GetPersistedPairingInfos<Reply>().at(0);
    Open(EAppState::LiteNetPairing);
    Network::ConnectToConsole(edition, stored);
    const auto entity = QBGame::PairingManager::GetLiteNetClient(edition);
    ASSERT_TRUE(Within(5, [&] { return entity->IsConnected(); }));
    // Gives the screen two more frames to react to the link before the store is read again.
    Step(2);
    const std::vector<Reply> kept = connector->GetPersistedPairingInfos<Reply>();
    ASSERT_EQ(kept.size(), 1u);
    // The count alone would miss a pairing that was replaced by another, so the content is
    // compared too.
    EXPECT_TRUE(kept[0].Equals(stored));
}

INSTANTIATE_TEST_SUITE_P(Editions, CodeScreenTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

}  // namespace
}  // namespace Testing
