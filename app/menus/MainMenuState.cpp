/*
 * Runs the template's level menu. A level chosen in LevelSelectorUI arrives as an event at
 * OnLevelSelected, which checks it and hands it to SelectLevel; that stores the index for the next
 * state and fades out towards Loading. The event is subscribed in Enter and dropped in Exit, so
 * choices count only while the menu is entered.
 */
#include "app/menus/MainMenuState.h"

#include "app/game/StateRegistry.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "engine/core/log/Log.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_MainMenuStateRegistration(EAppState::MainMenu,
                                                    [] { return ZADidaz::MakeQBObject<MainMenuState>(); });

}  // namespace

MainMenuState::MainMenuState() : MenuState(EAppState::MainMenu) {
    m_LogUnregisteredObjects = false;
    m_PlayAnimAtEnter = false;
    m_PlayAnimWhenHidden = false;
}

void MainMenuState::Enter() {
    LoadPrefab();
    MenuState::Enter();
    UI::LevelSelectorUI::OnLevelSelected().Subscribe(this, &MainMenuState::OnLevelSelected);
    LockedBlackFadeOut(nullptr, 0.5f, true);
}

void MainMenuState::Exit() {
    MenuState::Exit();
    UnloadPrefab();
    UI::LevelSelectorUI::OnLevelSelected().Unsubscribe(this, &MainMenuState::OnLevelSelected);
}

void MainMenuState::OnLevelSelected(int levelIndex) {
    if (levelIndex < LevelDesignRSD::LevelCount()) {
        SelectLevel(levelIndex);
        return;
    }
    Engine::Log::Error("MainMenuState.OnLevelSelected() failed, incorrect lvlIdx selected: " +
                       std::to_string(levelIndex));
}

void MainMenuState::SelectLevel(int levelIndex) {
    // Written before the fade starts, so the index is in place when OnPlayFadeEnded asks for
    // Loading. The 2024 line also records it as the current level of its progression.
    WriteValue(Key(EStateExchange::LevelToLoad), levelIndex);
    if (GetEdition() == Engine::Edition::ZR2024) {
        ZR2024::ProgressionSave::SetCurrentLevel(levelIndex);
    }
    CloseWithFade([this] { OnPlayFadeEnded(); }, 0.5f);
}

bool MainMenuState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("Play") != std::string::npos) {
        CloseImmediate(nullptr);
        RequestState(EAppState::SplashScreen);
        return true;
    }
    if (name.find("Settings") != std::string::npos) {
        OnSettingsButton();
        return true;
    }
    return false;
}

// Pushing on the stack keeps this menu under the pop-up, whereas RequestState uses the default
// options. Without a state machine the tap has no effect.
void MainMenuState::OnSettingsButton() {
    if (Fsm() != nullptr) {
        Fsm()->SetState(Key(EAppState::Settings), FSM::EQueue::Push, FSM::EStack::Push);
    }
}

}  // namespace QBGame
