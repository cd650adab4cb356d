/*
 * Gives the game's flow states their common behaviour: a log entry when one stays in front too
 * long, an immediate end when unloading is next, and the way back to the menu through the level
 * stored in the exchange table.
 */
#include "app/game/GameState.h"

#include "app/main/Main.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace QBGame {

void GameState::Initialize() {
    ProjectAppState::Initialize();
    m_BackgroundBehaviour = EBackBehaviour::Inactive;
}

void GameState::Enter() {
    ProjectAppState::Enter();
    ArmLockedStateDetection();
}

void GameState::ArmLockedStateDetection() {
    // Set anew at each entry; a 2024 state never logs through it.
    m_LogError = GetEdition() == Engine::Edition::ZR2025;
}

void GameState::Exit() {
    ProjectAppState::Exit();
    m_GameGuiPrefab = nullptr;
}

void GameState::AskForExit(FSMState* nextState) {
    ProjectAppState::AskForExit(nextState);
    if (nextState && nextState->Reference() == Key(EGameState::Unloading)) {
        m_IsOver = true;
    }
}

void GameState::FrontUpdate() {
    ProjectAppState::FrontUpdate();
    if (m_LogError && StateTime() > c_LockedStateSeconds) {
        // Cleared first, so an entry logs once and not at every frame.
        m_LogError = false;
        ZADidaz::QBLog::Log("Error",
                            "A state is running for more that 20 seconds: " + ZADidaz::TypeNameOf(typeid(*this)));
    }
}

void GameState::PreloadPrefab() {
    // The exchange data is read before the base preloads the prefab.
    LoadDataFromExchangeTable();
    ProjectAppState::PreloadPrefab();
}

void GameState::WriteMenuLevel() {
    // Menu outside the game: -1. Inside it: 0 for 2025, and for 2024 the saved level, say 7.
    int level = -1;
    if (Main::MainMenuInGame()) {
        level = GetEdition() == Engine::Edition::ZR2024 ? ZR2024::ProgressionSave::CurrentLevel() : 0;
    }
    WriteValue(Key(EStateExchange::LevelToLoad), level);
}

void GameState::BackToMenu() {
    WriteMenuLevel();
    FadeAndReload({}, 0.5f);
}

}  // namespace QBGame
