/*
 * Shows a layout while the state is entered and turns a press on a button whose name contains
 * "Settings" into a jump to the settings screen of the game's own machine.
 */
#include "app/popups/TestAppState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_TestAppStateRegistration(EAppState::TestApp,
                                                   [] { return ZADidaz::MakeQBObject<TestAppState>(); });

}  // namespace

TestAppState::TestAppState() : ProjectAppState(AppKey(EAppState::TestApp, Engine::CreationEdition())) {}

void TestAppState::Enter() {
    ShowPrefab();
    ProjectAppState::Enter();
}

void TestAppState::Exit() {
    ProjectAppState::Exit();
    HidePrefab();
}

bool TestAppState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    if (button.GetGameObject()->Name().find("Settings") == std::string::npos) {
        return false;
    }
    // This state closes before the lookup, so a press ends it even when no game state or
    // sub-machine is found.
    CloseImmediate(nullptr);
    FSM* application = Fsm();
    FSMState* game = application != nullptr ? application->GetState(Key(EAppState::Game)) : nullptr;
    if (game == nullptr || game->SubFsmsList().empty()) {
        return true;
    }
    FSM* screens = game->SubFsmsList().front().get();
    auto* top = dynamic_cast<GenericAppState*>(screens->TopState());
    if (top == nullptr) {
        return true;
    }
    // The screen on top must close before the push, and the Clear mode keeps it from being stacked
    // under the settings.
    top->CloseImmediate(nullptr);
    screens->SetState(Key(EAppState::SettingsScreen), FSM::EQueue::Push, FSM::EStack::Clear);
    return true;
}

}  // namespace QBGame
