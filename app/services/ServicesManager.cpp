/*
 * Gives the game one process-wide services manager and forwards its calls to the platform user and
 * the keyboard, skipping whichever is not set. The events live in process state rather than in the
 * manager, so subscriptions survive a change of instance.
 */
#include "app/services/ServicesManager.h"

#include "app/services/PingCheck.h"
#include "app/services/ServicesManagerMobile.h"
#include "app/services/UserProfile.h"
#include "engine/core/object/ProcessState.h"
#include "game/keyboard/VirtualKeyboard.h"
#include "online/constants/zr2025/GameConstants.h"

namespace QBGame {
namespace {

struct ServicesRoot {
    std::unique_ptr<ServicesManager> instance;
};

// A type of its own, so that this event does not share its process state with another plain
// Event<>.
struct ActivitiesChanged {
    Engine::Event<> event;
};

}  // namespace

ServicesManager::ServicesManager() = default;

ServicesManager::~ServicesManager() = default;

ServicesManager& ServicesManager::Instance() {
    std::unique_ptr<ServicesManager>& instance = Engine::ProcessState<ServicesRoot>().instance;
    if (!instance) {
        instance = std::make_unique<ServicesManagerMobile>();
    }
    return *instance;
}

// The previous manager is destroyed here with its user and keyboard, so references from Instance()
// and pointers from User() must not be kept across this call.
void ServicesManager::SetInstance(std::unique_ptr<ServicesManager> manager) {
    Engine::ProcessState<ServicesRoot>().instance = std::move(manager);
}

Engine::Event<ServicesManager::ConnectionStates>& ServicesManager::OnConnectionStateEvent() {
    return Engine::ProcessState<Engine::Event<ConnectionStates>>();
}

Engine::Event<>& ServicesManager::OnActivitiesChangedEvent() {
    return Engine::ProcessState<ActivitiesChanged>().event;
}

void ServicesManager::StartActivity(ActivitiesEnum /*activity*/) {}

void ServicesManager::CheckActivity(ActivitiesEnum /*activity*/) {}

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

void ServicesManager::OnConnectionStateEventBase(ConnectionStates state) {
    OnConnectionStateEvent().Raise(state);
}

void ServicesManager::OnActivitiesChangedEventBase() {
    OnActivitiesChangedEvent().Raise();
}

// ConnectionState keeps its old value until the ping is settled. `connected` lives in this
// routine's frame, which stays alive while the inner routine is awaited.
Engine::Routine ServicesManager::CheckInternetAccessByPing() {
    bool connected = false;
    co_await PingForInternet(GameConstants::Get().PING_ADRESS, &connected);
    m_ConnectionState = connected ? ConnectionStates::Connected : ConnectionStates::Disconnected;
}

void ServicesManager::OpenKeyboard() {
    if (m_VirtualKeyboard) {
        m_VirtualKeyboard->ShowTouchKeyboard();
    }
}

void ServicesManager::CloseKeyboard() {
    if (m_VirtualKeyboard) {
        m_VirtualKeyboard->HideTouchKeyboard();
    }
}

void ServicesManager::SetVirtualKeyboard(std::unique_ptr<Quorvel::VirtualKeyboard> keyboard) {
    m_VirtualKeyboard = std::move(keyboard);
}

}  // namespace QBGame
