#pragma once

#include "app/edition/EVersion.h"
#include "framework/fsm/FSM.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// Starts the app as its program does, from the start-up scene, in a fresh data folder.
class AppFixture : public EngineFixture {
public:
    /// Loads the first scene, which loads "CoreSystems", and runs a frame.
    void StartApp();
    /// The application machine.
    ZADidaz::AdvancedFSM::FSM& Application() const;
    /// The edition's screen sub-machine; fails the test without one.
    ZADidaz::AdvancedFSM::FSM& Screens(Engine::Edition edition) const;
    /// Whether the top state of that machine has the key.
    static bool IsTop(const ZADidaz::AdvancedFSM::FSM& fsm, const ZADidaz::ReferenceKey& key);
    /// Steps until the edition's screen with that key is on top of its sub-machine.
    [[nodiscard]] bool WaitForScreen(Engine::Edition edition, const ZADidaz::ReferenceKey& plainKey,
                                     double seconds = 10.0);
};

}  // namespace Testing
