#pragma once

#include <string>

#include "app/services/zr2024/UserProfile.h"

namespace ZR2024::QBGame {

/// The 2024 line's phone user: signed in at once, named after the device's identifier, with a simulated gamepad and
/// network switch for development (keys W and N). Its internet check by ping starts at once. Main thread only.
class UserProfileMobile : public UserProfile {
public:
    void InitQv() override;
    void UpdateQv() override;
    void LateUpdateQv() override {}
    bool IsGamepadActive() const override { return m_GamepadIsActive; }
    void SignIn() override {}
    void CheckAvailability() override {}
    Engine::Routine ForceConnectInternet() override;
    /// Starts the ping check on the routine runner.
    void CheckInternetAccess() override;
    std::string GetUserName() const override;
    unsigned long long GetActiveUserId() const override { return 0; }
    std::string PlayfabLoginId() const override { return {}; }

    std::string GetSystemName() const;
    std::string GetAvatarUrl() const { return {}; }
    void InitStreaming() {}
    void BlockStreaming() {}
    void UnblockStreaming() {}

    void ToggleNetworkStatus();
    void ToggleGamepad() { m_GamepadIsActive = !m_GamepadIsActive; }

private:
    bool m_GamepadIsActive = true;
};

}  // namespace ZR2024::QBGame
