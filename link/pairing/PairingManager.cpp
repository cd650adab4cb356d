#include "link/pairing/PairingManager.h"

#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

constexpr const char* c_PairingObjectName = "QvPairingManager";

struct PairingManagerStatics {
    Engine::PerEdition<Engine::Ref<PairingManager>> s_Instance;
};

const Engine::Registered<PairingManager> c_PairingManagerType;

Engine::Ref<PairingManager>& PairingManagerOf(Engine::Edition edition) {
    return Engine::ProcessState<PairingManagerStatics>().s_Instance[edition];
}

}  // namespace

Engine::Ref<PairingManager> PairingManager::Instance(Engine::Edition edition) {
    Engine::Ref<PairingManager>& instance = PairingManagerOf(edition);
    if (instance) {
        return instance;
    }
    auto object = ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>({}, c_PairingObjectName, true);
    if (!object) {
        object = Engine::GameObject::Create(c_PairingObjectName);
    }
    instance = object->AddComponent<PairingManager>(edition);
    instance->InitPairingManager();
    return instance;
}

Engine::Ref<PairingManager::Entity> PairingManager::GetLiteNetClient(Engine::Edition edition) {
    return Instance(edition)->LiteNetClient();
}

Engine::Ref<LiteNetGameClient> PairingManager::GetLiteNetGameClient(Engine::Edition edition) {
    return Instance(edition)->LiteNetGameClient();
}

std::shared_ptr<PairingManager::Connector> PairingManager::GetAppConnector(Engine::Edition edition) {
    return Instance(edition)->AppConnector();
}

void PairingManager::InitPairingManager() {
    const Engine::Ref<Engine::Behaviour> routineHost = GetGameObject()->AddComponent<Engine::Behaviour>();
    const char* appId = GetEdition() == Engine::Edition::ZR2024 ? "COMPANION2024" : "COMPANION2025";
    m_AppConnector = std::make_shared<Connector>(routineHost, appId);

    m_LiteNetGameClient = LiteNetGameClient::Instance(GetEdition());
    if (!m_LiteNetGameClient) {
        ZADidaz::QBLog::LogRed("Did not find LiteNetGameClient Instance");
        return;
    }
    m_LiteNetClient = m_LiteNetGameClient->Client();
    if (!m_LiteNetClient) {
        ZADidaz::QBLog::LogRed("Did not find LiteNetClient");
        return;
    }
    m_LiteNetGameClient->SetAppConnector(m_AppConnector);
    m_AppConnector->RegisterPersister(
        std::make_shared<Quorvel::Companion::PlayerPrefsLocalPersister>(m_PairingInfosKey));
}

void PairingManager::Awake() {
    QBBehaviour::Awake();
    Engine::Ref<PairingManager>& instance = PairingManagerOf(GetEdition());
    if (instance && instance != this) {
        Engine::DestroyImmediate(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(this);
}

}  // namespace QBGame
