/*
 * Runs the app's screens against a pairing service whose answers the test can spoil through
 * standIns, and checks what the singer reads when pairing fails. Three causes are covered: a bad
 * answer or code, a phone off the local network, and a refused microphone. Every test runs once
 * per edition.
 */
#include <gmock/gmock.h>

#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/device/Device.h"
#include "tests/app/sing/SingingApp.h"

namespace Testing {
namespace {

using QBGame::EAppState;

// Expected texts are looked up by key, so the tests hold no wording of their own.
std::string Term(const std::string& key) {
    return QBGame::LocalizationWrapper::GetLocalizedText(key);
}

/// What the real app tells a singer whose pairing goes wrong.
class CodeErrorsTest : public SingingApp {};

struct Failure {
    const char* command;  // spoils the pairing service's next answer; none types a wrong code
    const char* term;
};

TEST_P(CodeErrorsTest, EachFailureOfThePairingServiceShowsItsText) {
    ExpectError("503 Service Unavailable");
    ExpectError("403 Forbidden");
    AllowErrors("not JSON of the expected form");
    OpenHome(true);
    OpenTheCodeScreen();
    const std::string code = standIns.PairingCode();
    // Falls back to "2222" if the service happened to give out "1111", so the typed code is
    // certain to be wrong.
    const std::string wrong = code == "1111" ? "2222" : "1111";
    for (const Failure& failure :
         {Failure{"", "CodeScreenError1"},
          {"fail companionconnect 503", "CodeScreenError2"},
          {"fail companionconnect 403", "CodeScreenError4"},
          {"reply companionconnect 200 \"<html><body>Sign in to this network</body></html>\"", "CodeScreenError4"},
          {"fail companionconnect garbage", "CodeScreenError4"}}) {
        const std::string command = failure.command;
        // An empty command leaves the service alone and types the wrong code. In the other rows
        // the code is right, so the error can come only from the spoiled answer.
        if (!command.empty()) {
            standIns.Command(command);
        }
        TypeCode(command.empty() ? wrong : code);
        ASSERT_TRUE(Within(10, [this] { return IsShown("ErrorLayout"); })) << command;
        EXPECT_EQ(Label("ErrorLayout/Text"), Term(failure.term)) << command;
        // Retry has to bring the keypad back, because the next row types its code without
        // reopening the screen.
        Tap("RetryButton");
        Wait(0.5);
    }
    // After all that, the right code still pairs.
    TypeCode(code);
    EXPECT_TRUE(Within(15, [this] { return Microphone() != nullptr; }));
}

TEST_P(CodeErrorsTest, OffTheLocalNetworkTheKeypadHides) {
    OpenHome(true);
    OpenTheCodeScreen();
    auto& profile = Engine::Device::Profile();
    profile.Reachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    // The change of network is not announced to the screen; the wait gives it time to notice.
    Wait(0.6);
    EXPECT_FALSE(IsShown("Keyboard"));
    EXPECT_EQ(Label("InfoText"), Term("CodeScreenNoWifi"));
    profile.Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Wait(0.6);
    EXPECT_TRUE(IsShown("Keyboard"));
}

TEST_P(CodeErrorsTest, ARefusedMicrophoneIsSaidAndLeadsBackHome) {
    OpenHome(true);
    PairWithTheCode();
    Restart();
    auto& profile = Engine::Device::Profile();
    // Undecided makes the app ask for the microphone, and GrantsMicrophone set to false makes the
    // answer a refusal. Both are set after Restart() and before the app opens again.
    profile.Microphone = Engine::Permission::Undecided;
    profile.GrantsMicrophone = false;
    OpenHome(false);
    Tap("StartSingButton");
    // All labels on screen are searched, since the text may stand in any of them.
    ASSERT_TRUE(Within(5, [this] {
        const auto labels = Labels();
        return std::ranges::find(labels, Term("UnauthorizedMicText")) != labels.end();
    }));
    Wait(1);  // the pop-up's entry
    Tap("CancelButton");
    EXPECT_TRUE(Within(5, [this] { return TopScreen() == EAppState::Home; }));
    EXPECT_EQ(Microphone(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, CodeErrorsTest,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025), EditionName);

}  // namespace
}  // namespace Testing
