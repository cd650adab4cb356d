/*
 * Runs the profiles screen from waking to stopping. A start either opens a state at once or, when
 * CheckTutorial() is true, starts the tutorial and moves out of the first state through its
 * validate transition. _fromTutorial carries that choice over to the next plain start, which reads
 * it to pick the opening state and then clears it.
 */
#include "avatar/profiles/zr2024/ProfileMenu.h"

#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/input/InputManager.h"
#include "game/screens/machine/MSTransition.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProfileMenu> c_ProfileMenuType("ZR2024.Quorvel.ProfileMenu");

}  // namespace

void ProfileMenu::Describe(Engine::TypeBuilder<ProfileMenu>& type) {
    type.Field("profilesState", &ProfileMenu::profilesState);
    type.Field("toLooks", &ProfileMenu::toLooks);
}

void ProfileMenu::PreAwake(int callCount) {
    MachineStateScreen::PreAwake(callCount);
    // Only call 0 corrects the flag; later calls leave toLooks as they find it.
    if (callCount != 0 || !toLooks || !toLooks->Value()) {
        return;
    }
    const ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr || !profiles->CustomizingProfileData()) {
        toLooks->SetValue(false);
    }
}

void ProfileMenu::StartScene() {
    if (!CheckTutorial()) {
        MachineStateScreen::StartScene();
        // profilesState wins only after a tutorial and when it is set; otherwise firstState opens.
        currentState = _fromTutorial && profilesState ? profilesState : firstState;
        if (currentState) {
            currentState->StartQv();
        }
        _fromTutorial = false;
        return;
    }
    _fromTutorial = true;
    StartTutorial();
    currentState = firstState;
    currentTransition = currentState ? currentState->GetValidateTransition() : nullptr;
    if (!currentTransition) {
        return;
    }
    // Subscribed before the transition starts, so an end raised during StartQv still reaches this
    // screen.
    currentTransition->OnTransitionEnd.Subscribe(this, &ProfileMenu::OnTransitionEnd);
    currentState->StopQv();
    currentTransition->StartQv();
    if (const Engine::Ref<MSState> next = currentTransition->NextState()) {
        next->PreStartQv();
    }
}

void ProfileMenu::StopScene() {
    if (currentState) {
        currentState->StopQv();
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        // Input stays blocked on leaving; whichever state starts next has to release it.
        input->SetBlockInput(true, "StopScene - ProfileMenu");
    }
    GameSaveManager::Instance(Engine::Edition::ZR2024).Save();
    MachineStateScreen::StopScene();
}

}  // namespace Quorvel::ZR2024
