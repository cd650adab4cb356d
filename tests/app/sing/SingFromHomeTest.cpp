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

/// The whole road of a newcomer: Home, the pairing tutorial, the code of the console, and the voice at the console,
/// with the stand-ins in another process.
class SingFromHomeTest : public ShellFixture {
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

    StandIns standIns;

private:
    std::optional<Engine::SettingOverride> m_Microphone;
};

TEST_F(SingFromHomeTest, StartSingLeadsThroughTheTutorialAndTheCodeToTheConsole) {
    StartApp(Engine::Edition::ZR2025);
    Wait(1);
    ASSERT_TRUE(IsShown("PopUpText"));  // the promotion, shown once
    Tap("CancelButton");
    Wait(0.5);

    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial));
    Wait(0.5);
    Tap("NextPageButton");
    Wait(0.6);
    Tap("NextPageButton");
    Wait(0.6);
    Tap("CloseButton");
    ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing));
    Wait(0.5);
    for (const char digit : standIns.PairingCode()) {
        Tap(std::string(1, digit));
    }

    ASSERT_TRUE(WaitUntilReal([this] { return Microphone() != nullptr; }, 15.0, 1.0));
    EXPECT_TRUE(QBGame::PairingManager::GetAppConnector(Edition())->PersistedPairingInfosExist());
    // The console gives the phone a player once its first sound arrives.
    ASSERT_TRUE(WaitUntilReal([this] { return Microphone()->DisplayMode() == Display::Playing; }, 10.0, 1.0));
    EXPECT_FALSE(standIns.Received("console.audio").empty());
}

}  // namespace
}  // namespace Testing
