/*
 * Gives the flow tests access to the app's two levels of state machine: the application machine
 * and, below it, the screen machine of the running edition. Tests call StartApp first, since
 * neither machine can be counted on before it.
 */
#include "tests/app/flow/AppFixture.h"

#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "engine/scene/Scenes.h"

namespace Testing {

void AppFixture::StartApp() {
    ASSERT_TRUE(Engine::Scenes::Load("Start"));
    Step(1);
}

ZADidaz::AdvancedFSM::FSM& AppFixture::Application() const {
    const Engine::Ref<ZADidaz::AdvancedFSM::FSM> fsm = QBGame::Main::Fsm();
    if (!fsm) {
        // Throwing ends the test here with a message, where returning a reference would need a
        // machine to refer to.
        throw std::runtime_error("No application machine");
    }
    return *fsm;
}

ZADidaz::AdvancedFSM::FSM& AppFixture::Screens(Engine::Edition edition) const {
    ZADidaz::AdvancedFSM::FSM* fsm = QBGame::GameAppState::ActiveSubFsm(edition);
    if (!fsm) {
        throw std::runtime_error("No screen machine");
    }
    return *fsm;
}

bool AppFixture::IsTop(const ZADidaz::AdvancedFSM::FSM& fsm, const ZADidaz::ReferenceKey& key) {
    // An empty stack has no top state and counts as no match.
    return fsm.TopState() && fsm.TopState()->Reference() == key;
}

bool AppFixture::WaitForScreen(Engine::Edition edition, const ZADidaz::ReferenceKey& plainKey, double seconds) {
    // The screens are registered under keys that include the edition, so the plain key is
    // converted before it is compared.
    const ZADidaz::ReferenceKey key = ZADidaz::EditionKey(plainKey, edition);
    return WaitUntilReal(
        [&] {
            // Looked up afresh on each poll, because the edition's machine may not exist yet when
            // the wait begins.
            ZADidaz::AdvancedFSM::FSM* fsm = QBGame::GameAppState::ActiveSubFsm(edition);
            return fsm && IsTop(*fsm, key);
        },
        seconds);
}

}  // namespace Testing
