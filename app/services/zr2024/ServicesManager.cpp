/*
 * Holds the one services root of the process and passes the init and update calls on to the user
 * it owns, and keyboard calls to the keyboard, each only when that part is set. The root and the
 * activities event sit in separate process state, so replacing the root leaves the event's
 * subscribers in place.
 */
#include "app/services/zr2024/ServicesManager.h"

#include "app/services/zr2024/ServicesManagerMobile.h"
#include "app/services/zr2024/UserProfile.h"
#include "engine/core/object/ProcessState.h"
#include "game/keyboard/VirtualKeyboard.h"

namespace ZR2024::QBGame {
namespace {

struct ServicesRoot2024 {
    std::unique_ptr<ServicesManager> instance;
};

struct ActivitiesChanged2024 {
    Engine::Event<> event;
};

}  // namespace

// Defined here, where the user and keyboard types are complete, as the unique_ptr members need
// that to delete them.
ServicesManager::~ServicesManager() = default;

ServicesManager& ServicesManager::Instance() {
    std::unique_ptr<ServicesManager>& instance = Engine::ProcessState<ServicesRoot2024>().instance;
    if (!instance) {
        instance = std::make_unique<ServicesManagerMobile>();
    }
    return *instance;
}

void ServicesManager::SetInstance(std::unique_ptr<ServicesManager> manager) {
    // The assignment destroys the former root together with its user and keyboard, so references
    // from Instance() and pointers from User() must not be kept across this call.
    Engine::ProcessState<ServicesRoot2024>().instance = std::move(manager);
}

Engine::Event<>& ServicesManager::OnActivitiesChangedEvent() {
    return Engine::ProcessState<ActivitiesChanged2024>().event;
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

void ServicesManager::OnActivitiesChangedEventBase() {
    OnActivitiesChangedEvent().Raise();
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

}  // namespace ZR2024::QBGame
