/*
 * Registers the avatar help topic, keeps its layout shown from Enter to Exit, and turns two of its
 * links, told apart by fragments of the object's name, into moves to other states.
 */
#include "app/states/customization/AvatarCustomizationTutorialState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

// No edition is passed here, whereas the customisation states each register for a named one.
const StateRegistration c_AvatarCustomizationTutorialStateRegistration(EAppState::AvatarCustomizationTutorial, [] {
    return ZADidaz::MakeQBObject<AvatarCustomizationTutorialState>();
});

}  // namespace

AvatarCustomizationTutorialState::AvatarCustomizationTutorialState()
    : MenuState(EAppState::AvatarCustomizationTutorial) {}

void AvatarCustomizationTutorialState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void AvatarCustomizationTutorialState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

bool AvatarCustomizationTutorialState::OnUIButton(Engine::Button& button) {
    // The base class gets the press first, so the names below are tested only for buttons that it
    // leaves unhandled.
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("TutorialMenu") != std::string::npos) {
        CloseTowards(EAppState::Tutorial);
        return true;
    }
    // The account link brings the looks from the console, so this link leads to the account tutorial at once.
    if (name.find("PairingTutorial") != std::string::npos) {
        RequestState(EAppState::PlayfabSyncTutorial);
        return true;
    }
    return false;
}

}  // namespace QBGame
