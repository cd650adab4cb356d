#include <gmock/gmock.h>

#include "app/game/GameAppState.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;
using Display = QBGame::MicrophoneScreenState::EMicroDisplayMode;

/// The whole road of a singer in each edition: Home, the pairing tutorial, the code of the console, and the voice at
/// the console, with the stand-ins in another process.
class SingFromHomeTest : public ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        const auto voice = Signals::Sine(440, 0.1f, 48000);
        m_Microphone.emplace("audio.microphone",
                             Signals::WriteSound(TempFolder() / "voice.wav", voice, 48000, 1).string());
    }

    const QBGame::MicrophoneScreenState* Microphone() const {
        const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(Edition());
        const auto* top = screens != nullptr ? screens->TopState() : nullptr;
        if (top == nullptr || top->Reference() != AppKey(EGameState::MicrophoneScreen, Edition())) {
            return nullptr;
        }
        return dynamic_cast<const QBGame::MicrophoneScreenState*>(top);
    }

    /// Starts the app onto Home, past the promotion that 2025 shows at a first start.
    void OpenHome(bool firstStart) {
        StartApp(GetParam());
        Wait(1);
        if (firstStart && GetParam() == Engine::Edition::ZR2025) {
            ASSERT_TRUE(IsShown("PopUpText"));
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    /// From Home through the pairing tutorial to the code screen, and the console's code on its keypad.
    void PairWithTheCode() {
        Tap("StartSingButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 8.0));
        Wait(0.5);
        while (IsShown("NextPageButton")) {
            Tap("NextPageButton");
            Wait(0.6);
        }
        Tap("CloseButton");
        ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing));
        Wait(0.5);
        for (const char digit : standIns.PairingCode()) {
            Tap(std::string(1, digit));
        }
        ASSERT_TRUE(WaitUntilReal([this] { return Microphone() != nullptr; }, 15.0, 1.0));
    }

    bool WaitForDisplay(Display display) {
        return WaitUntilReal([&] { return Microphone() != nullptr && Microphone()->DisplayMode() == display; }, 10.0,
                             1.0);
    }

    StandIns standIns;

private:
    std::optional<Engine::SettingOverride> m_Microphone;
};

TEST_P(SingFromHomeTest, StartSingLeadsThroughTheTutorialAndTheCodeToTheConsole) {
    OpenHome(true);
    PairWithTheCode();
    EXPECT_TRUE(QBGame::PairingManager::GetAppConnector(Edition())->PersistedPairingInfosExist());
    // The console gives the phone a player once its first sound arrives.
    ASSERT_TRUE(WaitForDisplay(Display::Playing));
    EXPECT_FALSE(standIns.Received("console.audio").empty());
    EXPECT_GT(QBGame::MicrophoneScreenState::Energy(Edition()), 0.0f);

    // The console's messages move the phone among its displays.
    standIns.Command("console unassign");
    EXPECT_TRUE(WaitForDisplay(Display::Unassigned));
    standIns.Command("console mic-off");
    EXPECT_TRUE(WaitForDisplay(Display::Unavailable));
    standIns.Command("console mic-on");
    EXPECT_TRUE(WaitForDisplay(Display::Unassigned));
    standIns.Command("console assign Ann");
    ASSERT_TRUE(WaitForDisplay(Display::Playing));
    Wait(0.5);
    EXPECT_EQ(Label("UserName"), "Ann");
}

TEST_P(SingFromHomeTest, AStoredPairingConnectsWithoutACode) {
    OpenHome(true);
    PairWithTheCode();
    ASSERT_TRUE(WaitForDisplay(Display::Playing));

    Restart();
    standIns.Command("forget");
    OpenHome(false);
    Tap("StartSingButton");
    ASSERT_TRUE(WaitUntilReal([this] { return Microphone() != nullptr; }, 15.0, 1.0));
    EXPECT_FALSE(IsStacked(EAppState::LiteNetPairing));
    EXPECT_TRUE(standIns.Received("pairing.companion").empty());
    EXPECT_TRUE(WaitForDisplay(Display::Playing));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SingFromHomeTest,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return info.param == Engine::Edition::ZR2024 ? std::string("In2024")
                                                                          : std::string("In2025");
                         });

}  // namespace
}  // namespace Testing
