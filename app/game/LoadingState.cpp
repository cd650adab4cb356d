/*
 * Turns a requested level number into a scene, waits until that scene is usable, then picks the
 * state that takes over. Enter listens for scene loads and starts one; the matching event leads to
 * SelectNextState, at once or after the level has been built. m_MapToLoad also marks progress: it
 * holds the awaited scene name and is empty once the choice is made. m_IsOver is the gate, since
 * CanMoveTo refuses a replacement until SelectNextState sets it.
 */
#include "app/game/LoadingState.h"

#include "app/backstack/BackButtonManager.h"
#include "app/debug/DC_Launcher.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/template/scenes/BaseSceneManager.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/scene/Scenes.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

constexpr const char* c_MenuMap = "MapMenu";

// One flag per edition, so the first menu load of one line does not use up the other's.
struct LoadingStatics {
    Engine::PerEdition<bool> firstLoading;
    LoadingStatics() {
        firstLoading[Engine::Edition::ZR2024] = true;
        firstLoading[Engine::Edition::ZR2025] = true;
    }
};

bool& FirstLoadingOf(Engine::Edition edition) {
    return Engine::ProcessState<LoadingStatics>().firstLoading[edition];
}

const StateRegistration c_LoadingState(EGameState::Loading, [] { return ZADidaz::MakeQBObject<LoadingState>(); });

}  // namespace

LoadingState::LoadingState() : GameState(AppKey(EGameState::Loading, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
}

bool LoadingState::FirstLoading(Engine::Edition edition) {
    return FirstLoadingOf(edition);
}

void LoadingState::Enter() {
    GameState::Enter();
    // Subscribed before LoadMap, so the load it starts cannot finish unheard.
    Engine::Scenes::OnLoaded().Subscribe(this,
                                         [this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
    LoadMap();
}

void LoadingState::Exit() {
    GameState::Exit();
    Engine::Scenes::OnLoaded().UnsubscribeAll(this);
    Gameplay::BaseSceneManager::OnLevelCreated(GetEdition()).UnsubscribeAll(this);
}

bool LoadingState::CanMoveTo(FSMState* /*nextState*/) {
    return m_IsOver;
}

void LoadingState::LoadMap() {
    // The fallback is set first: index -1 skips the lookup and loads MapMenu, while index 3 loads
    // the Map of the row GetLevel returns for 3.
    m_MapToLoad = c_MenuMap;
    const int index = ReadValue<int>(Key(EStateExchange::LevelToLoad), DC_Launcher::LevelToLoad(), true);
    BackButtonManager::SetCurrentLevelIndex(GetEdition(), index);
    if (index >= 0) {
        // An index past the list wraps into the level loop; one that finds no level still lands on the menu.
        if (const std::shared_ptr<LevelDesignRSD> level = LevelDesignRSD::GetLevel(index, true)) {
            m_MapToLoad = level->Map;
        } else {
            ZADidaz::QBLog::LogRed("Error", "LoadingState.LoadMap() - no level at index " + std::to_string(index) +
                                                ", loading " + c_MenuMap);
        }
    }
    Engine::Scenes::LoadAsync(m_MapToLoad);
}

void LoadingState::OnSceneLoaded(Engine::Scene& scene) {
    // Other scenes can raise this event too, and an empty name means the next state has already
    // been chosen.
    if (m_MapToLoad.empty() || scene.Name() != m_MapToLoad) {
        return;
    }
    // A level of the template is ready once its scene manager has built it.
    for (const Engine::Ref<Engine::GameObject>& root : scene.Roots()) {
        if (root->GetComponentInChildren<Gameplay::BaseSceneManager>(true)) {
            Gameplay::BaseSceneManager::OnLevelCreated(GetEdition()).Subscribe(this, [this] {
                // Unsubscribing first keeps a later level creation from choosing a second time.
                Gameplay::BaseSceneManager::OnLevelCreated(GetEdition()).UnsubscribeAll(this);
                if (!m_MapToLoad.empty()) {
                    SelectNextState();
                }
            });
            return;
        }
    }
    SelectNextState();
}

void LoadingState::RequestScreen(const ZADidaz::ReferenceKey& screen) {
    Fsm()->SetState(screen);
    LockedBlackFadeOut({}, 0.5f, true);
}

void LoadingState::SelectNextState() {
    // Set before any state is requested, because CanMoveTo answers with this flag.
    m_IsOver = true;
    // A moved-from string has no guaranteed content, so the clear that follows is what makes the
    // empty marker certain.
    const std::string map = std::move(m_MapToLoad);
    m_MapToLoad.clear();
    if (Main::MainMenuInGame()) {
        Fsm()->SetState(Key(EAppState::WaitingPlay));
        return;
    }
    const Engine::Edition edition = GetEdition();
    ReadValue<int>(Key(EStateExchange::LevelToLoad), DC_Launcher::LevelToLoad(), true);
    const BackButtonManager::Entry last = BackButtonManager::GetLastState(edition);
    // A back reload needs both a remembered entry and the flag; the flag is lowered afterwards so
    // that the next load chooses normally.
    if (last && ReadValue<bool>(Key(EStateExchange::BackButtonLoading), false, true)) {
        BackButtonManager::LoadLevelStates(edition);
        LockedBlackFadeOut({}, 0.5f, true);
        WriteValue(Key(EStateExchange::BackButtonLoading), false);
        return;
    }
    if (map == c_MenuMap) {
        EAppState screen = ReadValue<EAppState>(Key(EStateExchange::StateToLoad), EAppState::MainMenu, true);
        // Reads and lowers the flag in one step. With the start state Home, the first menu load
        // opens Home whatever StateToLoad says; the second follows StateToLoad, or MainMenu when
        // nothing was written.
        if (std::exchange(FirstLoadingOf(edition), false)) {
            WriteValue(Key(EStateExchange::BackButtonLoading), false);
            switch (const EStartState start = DC_Launcher::StartState()) {
                case EStartState::Home:
                    screen = EAppState::Home;
                    break;
                case EStartState::QvSplashScreen:
                    screen = EAppState::SplashScreen;
                    break;
                case EStartState::Game:
                    screen = EAppState::MainMenu;
                    break;
                default:
                    ZADidaz::QBLog::Log("Error", "Unhandled Start State: " + Engine::EnumName(start));
                    break;
            }
        }
        RequestScreen(Key(screen));
    } else if (map == "Microphone") {
        RequestScreen(Key(EGameState::MicrophoneScreen));
    } else if (map == "DeviceID") {
        RequestScreen(Key(EAppState::DeviceID));
    } else {
        // No RequestScreen here or for WaitingPlay: both states start the fade from black in their
        // own Enter.
        Fsm()->SetState(Key(EGameState::Play));
    }
}

}  // namespace QBGame
