#include "app/edition/GameManagerApp.h"

#include <stdexcept>

#include "app/edition/zr2024/GameManagerApp.h"
#include "app/main/Main.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"
#include "game/screens/routines/BehaviourManager.h"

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

}  // namespace

void GameManagerApp::Describe(Engine::TypeBuilder<GameManagerApp>& /*type*/) {}

Engine::Ref<Engine::GameObject> GameManagerApp::Init(Engine::Edition edition) {
    const bool running = edition == Engine::Edition::ZR2024 ? Quorvel::ZR2024::GameManager::Instance() != nullptr
                                                            : Instance() != nullptr;
    if (running) {
        return nullptr;
    }
    const Engine::EditionScope scope(edition);
    const Engine::Ref<Engine::GameObject> object =
        ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>({}, c_GameManagerObjectName, true, true);
    if (object) {
        Engine::DontDestroyOnLoad(object.Get());
    }
    return object;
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
    if (const Engine::Ref<Quorvel::BehaviourManager> host = GetComponentInChildren<Quorvel::BehaviourManager>(true)) {
        host->InitQv();
    }
}

}  // namespace QBGame
