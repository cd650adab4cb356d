/*
 * Runs the state machine's side of a level: it listens to the template game's end event and turns
 * each ending into a pop-up, a reload or a return to the menu. The next level travels through the
 * LevelToLoad exchange value, which LoadingState reads after the reload. Enter and Exit mirror
 * each other in loading the prefab and subscribing to the game manager. The on-screen buttons take
 * the same exits as the endings.
 */
#include "app/game/PlayState.h"

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/popups/LosePopUp.h"
#include "app/popups/WinPopUp.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/game/QBGameManager.h"
#include "engine/ui/controls/Button.h"
#include "framework/input/Uninput.h"

namespace QBGame {
namespace {

const StateRegistration c_PlayState(EGameState::Play, [] { return ZADidaz::MakeQBObject<PlayState>(); });

}  // namespace

PlayState::PlayState() : GameState(AppKey(EGameState::Play, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
}

void PlayState::Initialize() {
    GameState::Initialize();
    m_BackgroundBehaviour = EBackBehaviour::Inactive;
}

void PlayState::Enter() {
    LoadPrefab();
    GameState::Enter();
    // A level may well last longer than the 20 seconds after which GameState reports a state as
    // locked.
    SkipLockedStateDetection();
    if (const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition())) {
        game->OnGameEnd.Subscribe(this, &PlayState::OnGameEnd);
    }
    LockedBlackFadeOut({}, 0.5f, true);
}

void PlayState::Exit() {
    for (int index = 0; index < ZADidaz::Uninput::TouchCount(); ++index) {
        ZADidaz::Uninput::InvalidateTouch(index);
    }
    GameState::Exit();
    m_GameGuiPrefab = nullptr;
    UnloadPrefab();
    // The manager is looked up again and checked, since it may be gone by the time the state
    // leaves.
    if (const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition())) {
        game->OnGameEnd.Unsubscribe(this, &PlayState::OnGameEnd);
    }
}

// Refuses the unloading state but marks this one as over, so it leaves by itself instead of being
// replaced. The null check must come first, because Reference() is read through the pointer.
bool PlayState::CanMoveTo(FSMState* nextState) {
    if (nextState && nextState->Reference() == Key(EGameState::Unloading)) {
        m_IsOver = true;
        return false;
    }
    return GameState::CanMoveTo(nextState);
}

void PlayState::BackToMenuOrReload() {
    // With the main menu inside the game, LoadingState goes to WaitingPlay after any reload, so
    // reloading already leads back to the menu.
    if (Main::MainMenuInGame()) {
        FadeAndReload();
    } else {
        BackToMenu();
    }
}

bool PlayState::OnUIButton(Engine::Button& button) {
    if (GameState::OnUIButton(button)) {
        return true;
    }
    // Names are matched by case-sensitive substring and the first hit wins: "PauseExitButton"
    // would pause, not exit.
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("Pause") != std::string::npos) {
        Fsm()->SetState(Key(ECommonState::Pause));
    } else if (name.find("Settings") != std::string::npos) {
        Fsm()->SetState(Key(EAppState::Settings));
    } else if (name.find("Exit") != std::string::npos) {
        BackToMenuOrReload();
    } else if (name.find("Reload") != std::string::npos) {
        FadeAndReload();
    } else {
        return false;
    }
    return true;
}

void PlayState::OnGameEnd(Const::EGameEnd gameEnd) {
    const Engine::Owner* owner = this;
    switch (gameEnd) {
        case Const::EGameEnd::Win: {
            // Winning level 4 stores 5 as the 2024 progression but leaves LevelToLoad at 4, so the
            // pop-up's reload choice replays level 4 and only MoveToNextLevel writes 5.
            const int level = ReadValue<int>(Key(EStateExchange::LevelToLoad), -1, true);
            // The 2024 template moves its progression on, then keeps the inventory, then writes both at once.
            if (GetEdition() == Engine::Edition::ZR2024) {
                ZR2024::ProgressionSave::SetCurrentLevel(level + 1);
            }
            Gameplay::CollectableInventoryManager::StoreData(GetEdition());
            if (GetEdition() == Engine::Edition::ZR2024) {
                ZR2024::ProgressionSave::ForceSave();
            }
            WinPopUp::PopUp(Engine::BindToOwner(owner, [this] { MoveToNextLevel(); }),
                            Engine::BindToOwner(owner, [this] { FadeAndReload(); }),
                            Engine::BindToOwner(owner, [this] { BackToMenu(); }));
            break;
        }
        case Const::EGameEnd::Reload:
            FadeAndReload();
            break;
        case Const::EGameEnd::MainMenu:
            BackToMenu();
            break;
        case Const::EGameEnd::EditVideo:
            WriteValue(Key(EStateExchange::LevelToLoad), 10);
            FadeAndReload();
            break;
        // Any ending without a case of its own counts as a loss.
        default:
            LosePopUp::PopUp(Engine::BindToOwner(owner, [this] { FadeAndReload(); }),
                             Engine::BindToOwner(owner, [this] { BackToMenu(); }));
            break;
    }
}

// Puts no upper limit on the number: an index past the list is wrapped into the level loop when
// LoadingState looks it up. With nothing written, -1 + 1 starts at level 0.
void PlayState::MoveToNextLevel() {
    WriteValue(Key(EStateExchange::LevelToLoad), ReadValue<int>(Key(EStateExchange::LevelToLoad), -1, true) + 1);
    FadeAndReload();
}

}  // namespace QBGame
