#include "bench/support/AppJourney.h"

#include <string>

#include "app/game/GameAppState.h"
#include "app/states/AppStateKeys.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Driver.h"

namespace BenchSupport {
namespace {

const ZADidaz::AdvancedFSM::FSMState* TopScreen() {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2025);
    return screens != nullptr ? screens->TopState() : nullptr;
}

}  // namespace

bool IsHome() {
    const ZADidaz::AdvancedFSM::FSMState* top = TopScreen();
    return top != nullptr && top->Reference() == QBGame::AppKey(QBGame::EAppState::Home, Engine::Edition::ZR2025);
}

bool IsSinging() {
    const auto* microphone = dynamic_cast<const QBGame::MicrophoneScreenState*>(TopScreen());
    return microphone != nullptr &&
           microphone->DisplayMode() == QBGame::MicrophoneScreenState::EMicroDisplayMode::Playing;
}

bool PairAndSing(const Testing::StandIns& standIns) {
    using Testing::Driver;
    Driver::Tap("StartSingButton");
    if (!Driver::WaitUntil([] { return Driver::IsShown("NextPageButton"); }, 8.0)) {
        return false;
    }
    Driver::Wait(0.5);
    while (Driver::IsShown("NextPageButton")) {
        Driver::Tap("NextPageButton");
        Driver::Wait(0.6);
    }
    Driver::Tap("CloseButton");
    Driver::Wait(1.0);
    for (const char digit : standIns.PairingCode()) {
        Driver::Tap(std::string(1, digit));
    }
    return Driver::WaitUntilReal(IsSinging, 20.0);
}

}  // namespace BenchSupport
