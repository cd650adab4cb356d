/*
 * Registers the factory of the AppDescription screen and turns taps on two of its buttons into
 * moves to other help screens.
 */
#include "app/menus/AppDescriptionState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_AppDescriptionStateRegistration(EAppState::AppDescription,
                                                          [] { return ZADidaz::MakeQBObject<AppDescriptionState>(); });

}  // namespace

AppDescriptionState::AppDescriptionState() : MenuState(EAppState::AppDescription) {}

void AppDescriptionState::Enter() {
    // The prefab is shown before the base class enters and hidden after it exits, so the base
    // works with it shown at both ends.
    ShowPrefab();
    MenuState::Enter();
}

void AppDescriptionState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

bool AppDescriptionState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    // Part of the name is enough: "Button_HelpMicrophone" would match too.
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("TutorialMenu") != std::string::npos) {
        CloseTowards(EAppState::Tutorial);
        return true;
    }
    if (name.find("HelpMicrophone") != std::string::npos) {
        CloseTowards(EAppState::LinkingTutorial);
        return true;
    }
    return false;
}

}  // namespace QBGame
