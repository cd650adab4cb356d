/*
 * Runs the progress screen from entry to exit. StartScene either enters the tutorial and stops
 * there, or sets up the hints, starts the base screen, selects the default tab and lifts the input
 * block that StopScene puts back. Once started and outside the tutorial, Update turns each press
 * into a return to the main menu or a tab move, with a sound for either.
 */
#include "game/progressscreens/zr2024/ProgressScreen.h"

#include "engine/audio/events/SoundEvents.h"
#include "game/input/InputManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "game/tabs/zr2024/ProgressTabToggles.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProgressScreen> c_ProgressScreenType("ZR2024.Quorvel.ProgressScreen");

constexpr int c_TutorialHint = 2;
// The last two hints of the table belong to other screens.
constexpr int c_HintsOfOthers = 2;

}  // namespace

void ProgressScreen::Describe(Engine::TypeBuilder<ProgressScreen>& type) {
    type.Field("selectionTabs", &ProgressScreen::selectionTabs);
    type.Field("canSwitchTabs", &ProgressScreen::canSwitchTabs);
    type.Field("NavigateSoundEvent", &ProgressScreen::NavigateSoundEvent);
    type.Field("BackSoundEvent", &ProgressScreen::BackSoundEvent);
}

void ProgressScreen::StartScene() {
    const Engine::Ref<UIManager> ui = UIManager::Instance(Engine::Edition::ZR2024);
    // The tutorial path returns early, so the base StartScene, the default tab and the lifting of
    // the input block are skipped; isTuto then keeps Update idle.
    if (CheckTutorial()) {
        if (ui) {
            ui->AddLeftHelper(c_TutorialHint, true, "");
        }
        isTuto = true;
        StartTutorial();
        return;
    }
    if (ui) {
        // Removed before the loop, because the loop may add this same index again as an ordinary
        // hint.
        ui->RemoveLeftHelper(c_TutorialHint);
        // The size is made signed before the subtraction, so a table of fewer than two terms gives
        // a negative count and the loop does not run. Six terms give 4, which adds hints 0 to 3.
        const int count = static_cast<int>(ui->LeftTerms.size()) - c_HintsOfOthers;
        for (int i = 0; i < count; ++i) {
            ui->AddLeftHelper(i, true, "");
        }
    }
    GameScreen::StartScene();
    if (selectionTabs) {
        selectionTabs->SelectDefault();
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024)) {
        input->SetBlockInput(false, "ProgressScreen");
    }
}

void ProgressScreen::StopScene() {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024)) {
        // Uses the same "ProgressScreen" name as the release in StartScene; keep the two strings
        // equal.
        input->SetBlockInput(true, "ProgressScreen");
    }
    GameScreen::StopScene();
}

void ProgressScreen::Update() {
    if (!isStarted || isTuto) {
        return;
    }
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!input) {
        return;
    }
    // Back is tested before canSwitchTabs, so the player can leave even while the tabs are locked.
    // The return keeps a tab press in the same frame from acting too.
    if (input->IsPressed(InputId::Back)) {
        if (const Engine::Ref<GameManager> game = GameManager::Instance()) {
            game->GoTo("MainMenu", "Out", false);
        }
        PlaySound(BackSoundEvent);
        return;
    }
    if (!canSwitchTabs || !selectionTabs) {
        return;
    }
    // If both directions are pressed in one frame, the move to the next tab wins. With no press
    // the method returns before the sound.
    if (input->IsPressed(InputId::R1) || input->IsPressed(InputId::Right)) {
        selectionTabs->Next();
    } else if (input->IsPressed(InputId::L1) || input->IsPressed(InputId::Left)) {
        selectionTabs->Previous();
    } else {
        return;
    }
    PlaySound(NavigateSoundEvent);
}

void ProgressScreen::PlaySound(const Engine::Audio::EventReference& event) const {
    if (event.IsNull()) {
        return;
    }
    Engine::Audio::SoundEvents::Instance().PlayOneShot(event);
}

}  // namespace Quorvel::ZR2024
