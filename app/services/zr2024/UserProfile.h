#pragma once

#include <string>

#include "engine/core/object/Event.h"
#include "engine/core/object/Owner.h"
#include "engine/core/object/Routine.h"

namespace ZR2024::QBGame {

/// The 2024 line's platform user: sign-in flags, the internet status and the platform's events. The platform fills
/// it in. The five status properties read the services root's current user, whichever object they are asked on.
/// Main thread only, but subscribing to the events is safe from any thread.
class UserProfile : public Engine::Owner {
public:
    /// Flags.
    enum SIGNINSTATUS : unsigned {
        None = 0,
        SignedIn = 1,
        AgeRestricted = 2,
        LatestPatchExists = 4,
        OnlineFeaturesUnavailable = 8
    };
    enum class INTERNETSTATUS { Connected, Disconnected };
    enum class SystemStates { Active, Suspended, InBackground };

    ~UserProfile() override = default;

    /// True when a pad was connected.
    static Engine::Event<bool>& OnPadEvent();
    /// True when the internet is reachable.
    static Engine::Event<bool>& OnInternetStatusEvent();
    static Engine::Event<>& OnSignInStatusEvent();
    static Engine::Event<>& OnSystemStateEvent();

    static bool InternetOk();
    static bool IsSignedIn();
    static bool IsAgeRestricted();
    static bool HasLatestPatch();
    static bool AreOnlineFeaturesUnavailable();

    virtual void InitQv() = 0;
    virtual void UpdateQv() = 0;
    virtual void LateUpdateQv() = 0;
    virtual bool IsGamepadActive() const = 0;
    virtual void SignIn() = 0;
    virtual void CheckAvailability() = 0;
    virtual Engine::Routine ForceConnectInternet() = 0;
    virtual void CheckInternetAccess() = 0;
    virtual std::string GetUserName() const = 0;
    virtual unsigned long long GetActiveUserId() const = 0;
    virtual unsigned SignInStatus() const { return m_SignInStatus; }
    virtual void SetSignInStatus(unsigned status) { m_SignInStatus = status; }
    virtual std::string PlayfabLoginId() const = 0;
    virtual bool PlayfabLoginIdValid() const { return true; }

    INTERNETSTATUS InternetStatus() const { return m_InternetStatus; }
    void SetInternetStatus(INTERNETSTATUS status) { m_InternetStatus = status; }
    SystemStates SystemState() const { return m_SystemState; }
    void SetSystemState(SystemStates state) { m_SystemState = state; }

    /// Pings the address of the game constants and keeps the outcome in the internet status: Disconnected when no
    /// answer came within 2 real seconds or the ping failed. Raises `OnInternetStatusEvent` with the outcome. Ends
    /// early, changing nothing, when this user is replaced meanwhile.
    Engine::Routine CheckInternetAccessByPing();

    void OnPadEventBase(bool connected) { OnPadEvent().Raise(connected); }
    void OnInternetStatusEventBase(bool connected) { OnInternetStatusEvent().Raise(connected); }
    void OnSignInStatusBase() { OnSignInStatusEvent().Raise(); }
    void OnSystemStateEventBase() { OnSystemStateEvent().Raise(); }

protected:
    INTERNETSTATUS m_InternetStatus = INTERNETSTATUS::Connected;
    unsigned m_SignInStatus = None;
    SystemStates m_SystemState = SystemStates::Active;
};

}  // namespace ZR2024::QBGame
