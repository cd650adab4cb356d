/*
 * Drives the app by taps on its own buttons from a cold start to the microphone screen. OpenHome
 * has to run first, because OpenTheCodeScreen begins with a button of Home, and TypeCode needs the
 * keypad on which OpenTheCodeScreen ends. PairWithTheCode joins those two and then polls
 * Microphone(), the lookup on which the display waits rest as well.
 */
#include "tests/app/sing/SingingApp.h"

#include "app/game/GameAppState.h"
#include "tests/support/audio/Signals.h"

namespace Testing {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;

void SingingApp::SetUp() {
    const auto voice = Signals::Sine(440, 0.1f, 48000);
    m_Microphone.emplace("audio.microphone", Signals::WriteSound(TempFolder() / "voice.wav", voice, 48000, 1).string());
}

void SingingApp::TearDown() {
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("Missing"), std::string::npos) << line;
    }
}

// Looks the screen up anew at each call, so a wait notices when it comes or goes. The key holds
// the edition too, so the other edition's microphone screen would not match.
const QBGame::MicrophoneScreenState* SingingApp::Microphone() const {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(Edition());
    const auto* top = screens != nullptr ? screens->TopState() : nullptr;
    if (top == nullptr || top->Reference() != AppKey(EGameState::MicrophoneScreen, Edition())) {
        return nullptr;
    }
    return dynamic_cast<const QBGame::MicrophoneScreenState*>(top);
}

void SingingApp::OpenHome(bool firstStart) {
    StartApp(GetParam());
    Wait(1);
    if (firstStart && GetParam() == Engine::Edition::ZR2025) {
        ASSERT_TRUE(IsShown("PopUpText"));
        Tap("CancelButton");
        Wait(0.5);
    }
}

void SingingApp::OpenTheCodeScreen() {
    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 8.0));
    Wait(0.5);
    // Turns pages until the button is gone, so the number of tutorial pages may change freely. The
    // pause lets a page settle before the next look.
    while (IsShown("NextPageButton")) {
        Tap("NextPageButton");
        Wait(0.6);
    }
    Tap("CloseButton");
    ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing));
    Wait(0.5);
}

void SingingApp::TypeCode(const std::string& code) {
    for (const char digit : code) {
        Tap(std::string(1, digit));
    }
}

void SingingApp::PairWithTheCode() {
    OpenTheCodeScreen();
    TypeCode(standIns.PairingCode());
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr; }));
}

bool SingingApp::WaitForDisplay(Display display, double seconds) {
    // While another screen is on top the condition is merely false, so the wait may begin before
    // the microphone screen opens.
    return Within(seconds, [&] { return Microphone() != nullptr && Microphone()->DisplayMode() == display; });
}

bool SingingApp::Within(double seconds, const std::function<bool()>& condition) {
    return WaitUntilReal(condition, seconds, 1.0);
}

std::string EditionName(const testing::TestParamInfo<Engine::Edition>& info) {
    return info.param == Engine::Edition::ZR2024 ? "In2024" : "In2025";
}

}  // namespace Testing
