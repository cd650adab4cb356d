#pragma once

#include <optional>

#include "link/screens/MicrophoneScreenState.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// The real app in the edition of the test's parameter, a microphone that sings a tone, and the console and the
/// online services as another process.
class SingingApp : public ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    using Display = QBGame::MicrophoneScreenState::EMicroDisplayMode;

    void SetUp() override;
    /// The road logs no missing object and no missing term.
    void TearDown() override;

    /// The microphone screen when it is the top screen, else none.
    const QBGame::MicrophoneScreenState* Microphone() const;
    /// Starts the app onto Home, past the promotion that 2025 shows at a first start.
    void OpenHome(bool firstStart);
    /// From Home through the pairing tutorial to the code screen.
    void OpenTheCodeScreen();
    /// Types four digits on the code screen's keypad.
    void TypeCode(const std::string& code);
    /// The whole first pairing, up to the microphone screen.
    void PairWithTheCode();
    bool WaitForDisplay(Display display, double seconds = 10.0);
    /// Steps at the real clock's pace until the condition holds.
    bool Within(double seconds, const std::function<bool()>& condition);

    StandIns standIns;

private:
    std::optional<Engine::SettingOverride> m_Microphone;
};

/// Names a parameterised test's editions.
std::string EditionName(const testing::TestParamInfo<Engine::Edition>& info);

}  // namespace Testing
