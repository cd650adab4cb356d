/*
 * Registers a factory for the state, shows its prefab while it is entered and turns button presses
 * into screen changes. The base class gets a press first; the others are matched by part of the
 * button's name, and an unknown one returns false.
 */
#include "app/tutorials/IssueTutorialState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_IssueTutorialStateRegistration(EAppState::IssueTutorial,
                                                         [] { return ZADidaz::MakeQBObject<IssueTutorialState>(); });

}  // namespace

IssueTutorialState::IssueTutorialState() : MenuState(EAppState::IssueTutorial) {}

void IssueTutorialState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void IssueTutorialState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

bool IssueTutorialState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("TutorialMenu") != std::string::npos) {
        CloseTowards(EAppState::Tutorial);
        return true;
    }
    if (name.find("HelpAvatarCustomization") != std::string::npos) {
        CloseTowards(EAppState::AvatarCustomizationTutorial);
        return true;
    }
    if (name.find("PairingTutorial") != std::string::npos) {
        // Requested without CloseTowards, because the paged tutorial looks for this topic below
        // itself, closes it and then leads to the hub.
        RequestState(EAppState::PlayfabSyncTutorial);
        return true;
    }
    return false;
}

}  // namespace QBGame
