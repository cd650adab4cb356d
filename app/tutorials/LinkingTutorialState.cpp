/*
 * Registers a factory for the state, keeps its prefab shown from Enter to Exit and turns button
 * presses into screen changes. The base class gets a press first, and a name that matches nothing
 * returns false.
 */
#include "app/tutorials/LinkingTutorialState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_LinkingTutorialStateRegistration(EAppState::LinkingTutorial, [] {
    return ZADidaz::MakeQBObject<LinkingTutorialState>();
});

}  // namespace

LinkingTutorialState::LinkingTutorialState() : MenuState(EAppState::LinkingTutorial) {}

void LinkingTutorialState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void LinkingTutorialState::Exit() {
    // The reverse of Enter: the base state leaves while the prefab is still there.
    MenuState::Exit();
    HidePrefab();
}

bool LinkingTutorialState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("TutorialMenu") != std::string::npos) {
        CloseTowards(EAppState::Tutorial);
        return true;
    }
    if (name.find("HelpIssue") != std::string::npos) {
        CloseTowards(EAppState::IssueTutorial);
        return true;
    }
    return false;
}

}  // namespace QBGame
