/*
 * Takes the app from its start to Home and on to singing, by writing the save, loading scenes and
 * tapping named buttons, and tells which screen an edition has on top. OpenHome comes before
 * PairAndSing, whose first tap is on a button of Home. The screen checks all go through TopScreen,
 * and IsHome and IsSinging are also the conditions that the journeys wait for. A journey that
 * stalls ends in an exception in OpenHome, but in false in PairAndSing.
 */
#include "bench/support/AppJourney.h"

#include <stdexcept>
#include <string>

#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "link/screens/CodeScreenState.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Driver.h"

namespace BenchSupport {
namespace {

const ZADidaz::AdvancedFSM::FSMState* TopScreen(Engine::Edition edition = Engine::Edition::ZR2025) {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(edition);
    return screens != nullptr ? screens->TopState() : nullptr;
}

}  // namespace

void OpenHome(const std::filesystem::path& data) {
    Engine::Settings::Set("folders.persistent", data.string());
    Engine::Scenes::Load("Start");
    if (!Testing::Driver::WaitUntil([] { return static_cast<bool>(Engine::GameObject::Find("ZR2025Button")); }, 10.0)) {
        throw std::runtime_error("The chooser did not show");
    }
    // The edition goes straight into the save instead of being tapped in the chooser. ForceSave
    // has to come before the reset, and the same folder is set again after it, so that the second
    // start finds this save.
    QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    QBGame::MainSave::ForceSave();
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", data.string());
    Engine::Scenes::Load("Start");
    // Signing in to the stand-ins takes real time.
    if (!Testing::Driver::WaitUntilReal(IsHome, 30.0)) {
        throw std::runtime_error("Home did not show");
    }
    Testing::Driver::Wait(2.0);  // its entry animations end
}

bool IsHome() {
    return IsHomeOf(Engine::Edition::ZR2025);
}

bool IsHomeOf(Engine::Edition edition) {
    const ZADidaz::AdvancedFSM::FSMState* top = TopScreen(edition);
    return top != nullptr && top->Reference() == QBGame::AppKey(QBGame::EAppState::Home, edition);
}

bool IsSinging() {
    return IsSingingIn(Engine::Edition::ZR2025);
}

bool IsSingingIn(Engine::Edition edition) {
    // The cast gives null both for another screen and for no screen at all, so an edition that is
    // not running counts as not singing.
    const auto* microphone = dynamic_cast<const QBGame::MicrophoneScreenState*>(TopScreen(edition));
    return microphone != nullptr &&
           microphone->DisplayMode() == QBGame::MicrophoneScreenState::EMicroDisplayMode::Playing;
}

bool IsMicrophoneScreenOf(Engine::Edition edition) {
    return dynamic_cast<const QBGame::MicrophoneScreenState*>(TopScreen(edition)) != nullptr;
}

bool IsCodeScreenOf(Engine::Edition edition) {
    return dynamic_cast<const QBGame::CodeScreenState*>(TopScreen(edition)) != nullptr;
}

bool PairAndSing(const Testing::StandIns& standIns) {
    using Testing::Driver;
    Driver::Tap("StartSingButton");
    if (!Driver::WaitUntil([] { return Driver::IsShown("NextPageButton"); }, 8.0)) {
        return false;
    }
    Driver::Wait(0.5);
    // The number of tutorial pages is not assumed: it turns pages until the button is gone.
    while (Driver::IsShown("NextPageButton")) {
        Driver::Tap("NextPageButton");
        Driver::Wait(0.6);
    }
    Driver::Tap("CloseButton");
    Driver::Wait(1.0);
    // Each key of the code screen is found by its digit as a name, so a code of 407 taps "4", "0"
    // and "7".
    for (const char digit : standIns.PairingCode()) {
        Driver::Tap(std::string(1, digit));
    }
    return Driver::WaitUntilReal(IsSinging, 20.0);
}

}  // namespace BenchSupport
