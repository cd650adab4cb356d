/*
 * Offers two ways out of the waiting screen. Play only asks the template game to start, and the
 * move to the Play state follows when the game raises OnGameStart. A chosen level instead writes
 * LevelToLoad and goes through LoadingState, which loads that level's map. Both the selector event
 * and the game event are subscribed in Enter and released in Exit.
 */
#include "app/game/WaitingPlayState.h"

#include "app/game/StateRegistry.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/template/game/QBGameManager.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "engine/core/log/Log.h"
#include "engine/ui/controls/Button.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const StateRegistration c_WaitingPlayState(EAppState::WaitingPlay,
                                           [] { return ZADidaz::MakeQBObject<WaitingPlayState>(); });

}  // namespace

WaitingPlayState::WaitingPlayState() : MenuState(EAppState::WaitingPlay) {
    m_LogUnregisteredObjects = false;
}

void WaitingPlayState::Enter() {
    LoadPrefab();
    MenuState::Enter();
    UI::LevelSelectorUI::OnLevelSelected().Subscribe(this, &WaitingPlayState::OnLevelSelected);
    LockedBlackFadeOut({}, 0.5f, true);
    const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition());
    // Without a game manager the screen still works for choosing a level, but nothing listens for
    // a game start.
    if (ZADidaz::EngineExtensions::IsValid(game, "GameManager.Instance")) {
        game->OnGameStart.Subscribe(this, &WaitingPlayState::OnGameStart);
    }
}

void WaitingPlayState::Exit() {
    MenuState::Exit();
    UI::LevelSelectorUI::OnLevelSelected().Unsubscribe(this, &WaitingPlayState::OnLevelSelected);
    if (const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition())) {
        game->OnGameStart.Unsubscribe(this, &WaitingPlayState::OnGameStart);
    }
    UnloadPrefab();
}

bool WaitingPlayState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // A case-sensitive substring test that comes before the Settings one, so a name holding both
    // words starts the game.
    if (name.find("Play") != std::string::npos) {
        PlayGame();
        return true;
    }
    if (name.find("Settings") != std::string::npos) {
        // Pushed on the stack, unlike the plain SetState calls for Play and Loading.
        Fsm()->SetState(Key(EAppState::Settings), FSM::EQueue::Push, FSM::EStack::Push);
        return true;
    }
    return false;
}

void WaitingPlayState::OnLevelSelected(int index) {
    // Indices start at 0: with 12 levels, 11 is accepted and 12 is logged and ignored.
    if (index < LevelDesignRSD::LevelCount()) {
        SelectLevel(index);
        return;
    }
    Engine::Log::Error("MainMenuState.OnLevelSelected() failed, incorrect lvlIdx selected: " + std::to_string(index));
}

void WaitingPlayState::SelectLevel(int index) {
    // Written before the fade begins, because LoadingState reads this value as soon as it is
    // entered.
    WriteValue(Key(EStateExchange::LevelToLoad), index);
    if (GetEdition() == Engine::Edition::ZR2024) {
        ZR2024::ProgressionSave::SetCurrentLevel(index);
    }
    LockedBlackFadeIn(
        [this] {
            // Requested from the fade's callback, so the change of state is hidden behind black.
            Fsm()->SetState(Key(EGameState::Loading));
            m_IsOver = true;
        },
        0.5f);
}

void WaitingPlayState::PlayGame() {
    if (const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition())) {
        game->StartGame();
    }
}

void WaitingPlayState::OnGameStart() {
    // The closing animation comes first, and its callback requests Play. No scene is loaded on
    // this path; the level already present is played.
    CloseWithAnim([this] { Fsm()->SetState(Key(EGameState::Play)); });
}

}  // namespace QBGame
