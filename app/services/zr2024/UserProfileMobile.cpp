#include "app/services/zr2024/UserProfileMobile.h"

#include "app/main/Main.h"
#include "app/save/DeviceId.h"
#include "engine/core/device/Device.h"
#include "engine/input/Input.h"

namespace ZR2024::QBGame {

void UserProfileMobile::InitQv() {
    CheckInternetAccess();
    m_SignInStatus |= SignedIn;
}

void UserProfileMobile::UpdateQv() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::W)) {
        m_GamepadIsActive = !m_GamepadIsActive;
        OnPadEventBase.Raise(m_GamepadIsActive);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::N)) {
        ToggleNetworkStatus();
    }
}

void UserProfileMobile::ToggleNetworkStatus() {
    m_InternetStatus =
        m_InternetStatus == InternetStatus::Connected ? InternetStatus::Disconnected : InternetStatus::Connected;
    OnInternetStatusEventBase.Raise(m_InternetStatus == InternetStatus::Connected);
}

Engine::Routine UserProfileMobile::ForceConnectInternet() {
    co_await Engine::NextFrame();
}

void UserProfileMobile::CheckInternetAccess() {
    ::QBGame::Main::CheckInternetConnection(Engine::BindToOwner(this, [this](bool online) {
        m_InternetStatus = online ? InternetStatus::Connected : InternetStatus::Disconnected;
        OnInternetStatusEventBase.Raise(online);
    }));
}

std::string UserProfileMobile::GetUserName() const {
    return ::QBGame::DeviceId();
}

std::string UserProfileMobile::GetSystemName() const {
    return Engine::Device::Profile().Name;
}

}  // namespace ZR2024::QBGame
