#pragma once

#include <functional>
#include <string>

#include "app/states/AppStateKeys.h"
#include "engine/core/object/Edition.h"
#include "framework/fsm/FSM.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// Runs the app from its start-up systems into an edition, straight to Home (or the given start state), and taps
/// through its real layouts. Errors of the language tables, which the content does not ship yet, are let pass.
class ShellFixture : public EngineFixture {
public:
    ShellFixture();

    /// Chooses the edition on the chooser and waits until the first screen is on top.
    void StartApp(Engine::Edition edition = Engine::Edition::ZR2025, const std::string& startState = "Home");
    /// The first half of StartApp: starts the app and waits for the chooser or, with a saved edition, for a screen.
    /// True when the chooser shows.
    bool ShowStart(const std::string& startState = "Home");
    /// The second half: taps the edition's button on the chooser, unless an edition was saved, and waits until the
    /// first screen is on top.
    void ChooseEdition(Engine::Edition edition);
    /// The edition's screen machine.
    ZADidaz::AdvancedFSM::FSM& Screens() const;
    /// The top screen of the screen machine, or none.
    std::optional<QBGame::EAppState> TopScreen() const;
    /// Steps until that screen is on top; false after the time.
    bool WaitForScreen(QBGame::EAppState screen, double seconds = 3.0);
    /// Whether that screen is on the screen machine's stack.
    bool IsStacked(QBGame::EAppState screen) const;
    /// Waits for the backend's answer to a write of the save asked for after `writesBefore` answers, lets
    /// `anotherDeviceWrites`, and has the app read the save again as it comes back to the front. The stepped clock
    /// crawls meanwhile, so that a screen that was closing is still closing when both answers are in. False when an
    /// answer did not come.
    bool ReloadAfterTheWrite(int writesBefore, const std::function<void()>& anotherDeviceWrites);
    /// Steps the clock past the backend manager's check interval, which reads the save again, and waits for the
    /// answer. False when it did not come.
    bool ReloadByTheClock();

    Engine::Edition Edition() const { return m_Edition; }

private:
    Engine::Edition m_Edition = Engine::Edition::ZR2025;
};

}  // namespace Testing
