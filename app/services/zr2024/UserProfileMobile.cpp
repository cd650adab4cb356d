/*
 * Stands in for a platform account on the phone: InitQv signs the user in and starts a ping, and
 * UpdateQv polls two keys that simulate pad and network changes. A simulated network state lasts
 * until the next toggle, setter call or finished ping overwrites it.
 */
#include "app/services/zr2024/UserProfileMobile.h"

#include "app/save/DeviceId.h"
#include "engine/core/device/Device.h"
#include "engine/input/Input.h"
#include "framework/routines/CoroutineManager.h"

namespace ZR2024::QBGame {

void UserProfileMobile::InitQv() {
    CheckInternetAccess();
    // Sets one bit and keeps the others, so 4 becomes 5. No sign-in event is raised here.
    m_SignInStatus |= SignedIn;
}

void UserProfileMobile::UpdateQv() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::W)) {
        m_GamepadIsActive = !m_GamepadIsActive;
        // Raised after the flip, so handlers see IsGamepadActive() agree with the argument.
        OnPadEventBase(m_GamepadIsActive);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::N)) {
        ToggleNetworkStatus();
    }
}

void UserProfileMobile::ToggleNetworkStatus() {
    m_InternetStatus =
        m_InternetStatus == INTERNETSTATUS::Connected ? INTERNETSTATUS::Disconnected : INTERNETSTATUS::Connected;
    OnInternetStatusEventBase(m_InternetStatus == INTERNETSTATUS::Connected);
}

Engine::Routine UserProfileMobile::ForceConnectInternet() {
    // Waits one frame and leaves the internet status as it was.
    co_await Engine::NextFrame();
}

void UserProfileMobile::CheckInternetAccess() {
    ZADidaz::CoroutineManager::StartCoroutine(CheckInternetAccessByPing(), {}, nullptr,
                                              ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
}

std::string UserProfileMobile::GetUserName() const {
    return ::QBGame::DeviceId();
}

std::string UserProfileMobile::GetSystemName() const {
    return Engine::Device::Profile().Name;
}

}  // namespace ZR2024::QBGame
