/*
 * Starts the app in a test by loading a copy of its start-up scene in which the first screen is
 * replaced, then moves it into an edition and reports on that edition's stack of screens.
 * `ShowStart` comes first and `ChooseEdition` second, and the latter sets the edition that the
 * screen queries look up. Starting throws when a step does not come about, while the waits for
 * screens and reloads return false. The reload helpers recognise the backend's answers by counting
 * log lines.
 */
#include "tests/support/shell/ShellFixture.h"

#include <fstream>
#include <iterator>

#include "app/game/GameAppState.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

namespace Testing {

ShellFixture::ShellFixture() {
    AllowErrors("Unable to find: English neither English");
}

// The answer of `ShowStart` can be dropped, because `ChooseEdition` looks for the button itself.
void ShellFixture::StartApp(Engine::Edition edition, const std::string& startState) {
    (void)ShowStart(startState);
    ChooseEdition(edition);
}

bool ShellFixture::ShowStart(const std::string& startState) {
    // The real start-up scene, with another first screen.
    const std::optional<std::filesystem::path> file = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
    if (!file) {
        throw std::runtime_error("There is no start-up scene");
    }
    std::ifstream in(*file);
    std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string launcher = "startState: QvSplashScreen";
    const size_t at = scene.find(launcher);
    // `replace` at `npos` would throw a bare `out_of_range`, so a changed scene is reported here
    // in plain words.
    if (at == std::string::npos) {
        throw std::runtime_error("The start-up scene names no start state");
    }
    scene.replace(at, launcher.size(), "startState: " + startState);
    AddContent("Scenes/TestStart.yaml", scene);
    Engine::Scenes::Load("TestStart");
    // Both editions are checked here, since `m_Edition` is not chosen yet and a saved edition may
    // be either.
    const auto chooserShows = [this] { return IsShown("ZR2025Button") || IsShown("ZR2024Button"); };
    const auto started = [] {
        return QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2025) != nullptr ||
               QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2024) != nullptr;
    };
    // A saved edition skips the chooser.
    if (!WaitUntil([&] { return chooserShows() || started(); }, 3.0)) {
        throw std::runtime_error("Neither the chooser nor a screen came");
    }
    return !started();
}

void ShellFixture::ChooseEdition(Engine::Edition edition) {
    // Set before the wait, since `started` and `TopScreen` look up the machine of `m_Edition`.
    m_Edition = edition;
    const std::string button = edition == Engine::Edition::ZR2025 ? "ZR2025Button" : "ZR2024Button";
    const auto started = [this] { return QBGame::GameAppState::ActiveSubFsm(m_Edition) != nullptr && TopScreen(); };
    if (!started() && IsShown(button)) {
        // The black screen of the start fades out first; taps under it are dropped.
        Wait(1.0);
        Tap(button);
    }
    if (!WaitUntil(started, 3.0)) {
        throw std::runtime_error("The edition's first screen did not come");
    }
}

ZADidaz::AdvancedFSM::FSM& ShellFixture::Screens() const {
    ZADidaz::AdvancedFSM::FSM* machine = QBGame::GameAppState::ActiveSubFsm(m_Edition);
    if (machine == nullptr) {
        throw std::runtime_error("The edition has no screen machine");
    }
    return *machine;
}

std::optional<QBGame::EAppState> ShellFixture::TopScreen() const {
    ZADidaz::AdvancedFSM::FSM* machine = QBGame::GameAppState::ActiveSubFsm(m_Edition);
    if (machine == nullptr || machine->TopState() == nullptr) {
        return std::nullopt;
    }
    return ZADidaz::KeyAs<QBGame::EAppState>(machine->TopState()->Reference());
}

// An edition without a machine or a top state gives an empty optional, which equals no screen, so
// the wait goes on.
bool ShellFixture::WaitForScreen(QBGame::EAppState screen, double seconds) {
    return WaitUntil([this, screen] { return TopScreen() == screen; }, seconds);
}

bool ShellFixture::IsStacked(QBGame::EAppState screen) const {
    ZADidaz::AdvancedFSM::FSM* machine = QBGame::GameAppState::ActiveSubFsm(m_Edition);
    return machine != nullptr && machine->IsStateRunning(QBGame::AppKey(screen, m_Edition));
}

bool ShellFixture::ReloadAfterTheWrite(int writesBefore, const std::function<void()>& anotherDeviceWrites) {
    constexpr double c_Crawl = 0.02;
    constexpr double c_Seconds = 20.0;
    if (!WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writesBefore; }, c_Seconds, c_Crawl)) {
        return false;
    }
    // Runs only once the app's own write is answered, so that this write cannot land on top of the
    // other device's.
    anotherDeviceWrites();
    // Counted before the focus returns, so that only a later answer ends the wait: with 2 loads
    // logged, the third does.
    const int loads = CountLogged("RetrieveUserData Success");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    return WaitUntilReal([&] { return CountLogged("RetrieveUserData Success") > loads; }, c_Seconds, c_Crawl);
}

bool ShellFixture::ReloadByTheClock() {
    // The check interval of the packaged time sheet is 30 s.
    constexpr double c_PastTheInterval = 31.0;
    // Taken before the clock is stepped, because the answer may already be logged during `Wait`.
    const int loads = CountLogged("RetrieveUserData Success");
    Wait(c_PastTheInterval);
    return WaitUntilReal([&] { return CountLogged("RetrieveUserData Success") > loads; }, 20.0);
}

}  // namespace Testing
