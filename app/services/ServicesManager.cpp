#include "app/services/ServicesManager.h"

#include "app/services/ServicesManagerMobile.h"
#include "app/services/UserProfile.h"
#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

struct ServicesRoot {
    std::unique_ptr<ServicesManager> instance;
};

}  // namespace

ServicesManager& ServicesManager::Instance() {
    std::unique_ptr<ServicesManager>& instance = Engine::ProcessState<ServicesRoot>().instance;
    if (!instance) {
        instance = std::make_unique<ServicesManagerMobile>();
    }
    return *instance;
}

void ServicesManager::SetInstance(std::unique_ptr<ServicesManager> manager) {
    Engine::ProcessState<ServicesRoot>().instance = std::move(manager);
}

Engine::Event<ServicesManager::ConnectionStates>& ServicesManager::OnConnectionStateEvent() {
    return Engine::ProcessState<Engine::Event<ConnectionStates>>();
}

void ServicesManager::InitQv() {
    if (m_User) {
        m_User->InitQv();
    }
}

void ServicesManager::UpdateQv() {
    if (m_User) {
        m_User->UpdateQv();
    }
}

void ServicesManager::LateUpdateQv() {
    if (m_User) {
        m_User->LateUpdateQv();
    }
}

}  // namespace QBGame
