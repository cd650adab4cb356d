#include "app/edition/GameManagerApp.h"

#include "app/services/ServicesManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/edition/zr2024/GameManagerApp.h"
#include "app/main/Main.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "framework/log/QBLog.h"
#include "game/boards/GlobalTendenciesManager.h"
#include "game/boards/HighScoreManager.h"
#include "game/input/InputManager.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/songs/GameSongDatabase.h"
#include "online/packs/DLCManager.h"

namespace QBGame {
namespace {

const Engine::Registered<GameManagerApp> c_GameManagerAppType("QBGame.GameManagerApp");

constexpr const char* c_GameManagerObjectName = "QvGameManager";

struct OnlineStatics {
    bool s_IsConnected = false;
    Engine::Event<bool> OnConnectionChange;
};

OnlineStatics& Online(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<OnlineStatics>>()[edition];
}

/// Names the line itself, so that the line that is being brought up is loaded whatever the prefix of the edition's
/// resources is at this moment.
std::string PackagedPath(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024 ? fmt::format("ZR2024/ZR2024_{}", c_GameManagerObjectName)
                                              : fmt::format("ZR2025/{}", c_GameManagerObjectName);
}

}  // namespace

void GameManagerApp::Describe(Engine::TypeBuilder<GameManagerApp>& /*type*/) {}

Engine::Ref<Engine::GameObject> GameManagerApp::Init(Engine::Edition edition) {
    const bool running = edition == Engine::Edition::ZR2024 ? Quorvel::ZR2024::GameManager::Instance() != nullptr
                                                            : Instance() != nullptr;
    if (running) {
        return nullptr;
    }
    const std::string path = PackagedPath(edition);
    const Engine::EditionScope scope(edition);
    const Engine::Ref<Engine::GameObject> packaged = Engine::Assets::Load<Engine::GameObject>(path);
    if (!packaged) {
        Engine::Log::Error("GameManagerApp: the packaged object " + path + " is missing");
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> object = Engine::Instantiate(packaged);
    object->SetName(c_GameManagerObjectName);
    Engine::DontDestroyOnLoad(object.Get());
    return object;
}

void GameManagerApp::ReleasePackaged(Engine::Edition edition) {
    const Engine::EditionScope scope(edition);
    const Engine::Ref<Engine::GameObject> packaged = Engine::Assets::Load<Engine::GameObject>(PackagedPath(edition));
    if (packaged) {
        // Still held by the manager that is being destroyed: the next unload of the unused takes it, and with it
        // what its loading brought and only the line's manager used.
        Engine::Assets::UnloadReleased(*packaged);
    }
}

void GameManagerApp::SetEventSystem(Engine::Edition edition) {
    Main* main = Main::Get();
    if (main == nullptr) {
        ZADidaz::QBLog::LogRed("Error", "Did not found Main.Instance");
        return;
    }
    const Engine::Ref<Engine::EventSystem> events = main->GetComponentInChildren<Engine::EventSystem>();
    if (edition == Engine::Edition::ZR2024) {
        if (const Engine::Ref<Quorvel::ZR2024::GameManager> manager = Quorvel::ZR2024::GameManager::Instance()) {
            manager->SetEventSystem(events.Get());
        }
        return;
    }
    if (const Engine::Ref<Quorvel::GameManager> manager = Quorvel::GameManager::Instance()) {
        manager->SetEventSystem(events.Get());
    }
}

bool GameManagerApp::IsOnlineMode(Engine::Edition edition) {
    return Online(edition).s_IsConnected;
}

void GameManagerApp::SetIsOnlineMode(Engine::Edition edition, bool online) {
    Online(edition).s_IsConnected = online;
    Online(edition).OnConnectionChange.Raise(online);
}

Engine::Event<bool>& GameManagerApp::OnConnectionChange(Engine::Edition edition) {
    return Online(edition).OnConnectionChange;
}

Engine::Routine GameManagerApp::GoToAsync(std::string /*sceneName*/) {
    throw std::logic_error("GameManagerApp.GoToAsync is not implemented");
}

void GameManagerApp::Awake() {
    Engine::Log::Info("QB - GameManagerApp.Awake", this);
    const Engine::Ref<Quorvel::GameManager> existing = Instance();
    if (existing && existing.Get() != this) {
        Engine::Log::Error("QB - GameManagerApp detected double instance", this);
        Engine::Destroy(GetGameObject());
        return;
    }
    Quorvel::GameManager::Awake();
    SetInstance(this);
    // The input layer registers itself with the screen layers, so that they can block and release its input.
    if (const Engine::Ref<Quorvel::InputManager> input = GetComponentInChildren<Quorvel::InputManager>(true)) {
        input->InitQv();
    }
    if (const Engine::Ref<Quorvel::HighScoreManager> scores = GetComponentInChildren<Quorvel::HighScoreManager>(true)) {
        scores->InitQv();
    }
    if (const Engine::Ref<Quorvel::GlobalTendenciesManager> tendencies =
            GetComponentInChildren<Quorvel::GlobalTendenciesManager>(true)) {
        tendencies->InitQv();
    }
    if (const Engine::Ref<Quorvel::BehaviourManager> host = GetComponentInChildren<Quorvel::BehaviourManager>(true)) {
        host->InitQv();
    }
    // The reward manager initialises itself as it wakes; the sound manager serves both editions and is brought up
    // by the start-up systems' managers initializer.
    ServicesManager::Instance().InitQv();
    // The catalogue is loaded first, so that the packs fill it instead of only setting the SKU.
    Quorvel::GameSongDatabase::Instance(Engine::Edition::ZR2025);
    Quorvel::DLCManager::Instance(Engine::Edition::ZR2025).Init();
}

}  // namespace QBGame
