#pragma once

#include <string>

#include "engine/core/object/Event.h"
#include "engine/core/object/Owner.h"
#include "engine/core/object/Routine.h"

namespace ZR2024::QBGame {

/// The 2024 line's phone user: signed in at once, named after the device's identifier, with a simulated gamepad and
/// network switch for development (keys W and N). Its internet check starts at once, on the app's own check.
/// Main thread only.
class UserProfileMobile : public Engine::Owner {
public:
    enum class InternetStatus { Connected, Disconnected };
    /// Flags.
    enum SIGNINSTATUS {
        None = 0,
        SignedIn = 1,
        AgeRestricted = 2,
        LatestPatchExists = 4,
        OnlineFeaturesUnavailable = 8
    };

    void InitQv();
    void UpdateQv();
    void LateUpdateQv() {}
    bool IsGamepadActive() const { return m_GamepadIsActive; }
    void SignIn() {}
    void CheckAvailability() {}
    Engine::Routine ForceConnectInternet();
    void CheckInternetAccess();
    std::string GetUserName() const;
    std::string GetSystemName() const;
    std::string GetAvatarUrl() const { return {}; }
    unsigned long long GetActiveUserId() const { return 0; }
    std::string PlayfabLoginId() const { return {}; }
    void InitStreaming() {}
    void BlockStreaming() {}
    void UnblockStreaming() {}

    void ToggleNetworkStatus();
    void ToggleGamepad() { m_GamepadIsActive = !m_GamepadIsActive; }

    int SignInStatus() const { return m_SignInStatus; }
    void SetSignInStatus(int status) { m_SignInStatus = status; }
    InternetStatus Internet() const { return m_InternetStatus; }

    Engine::Event<bool> OnPadEventBase;
    /// True when connected.
    Engine::Event<bool> OnInternetStatusEventBase;

private:
    bool m_GamepadIsActive = true;
    int m_SignInStatus = None;
    InternetStatus m_InternetStatus = InternetStatus::Connected;
};

}  // namespace ZR2024::QBGame
