#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Event.h"

namespace QBGame {

/// The platform's user: its name, identity, sign-in and tokens, and the platform's pad, sign-in and system events.
/// The platform fills it in. Main thread only, but subscribing to the events is safe from any thread.
class UserProfile {
public:
    enum class SIGNINSTATUS : unsigned { NotChecked, SignedOut, SignedInUnrestricted, SignedInRestricted };
    enum class SystemStates { Active, Suspended, InBackground };
    enum class ServicesErrors {
        Ok,
        NoInternetConnection,
        UserSignedOut,
        UserRestricted,
        GameUpdateExists,
        ServerError,
        Unknown
    };

    virtual ~UserProfile() = default;

    /// True when a pad was connected.
    static Engine::Event<bool>& OnPadEvent();
    static Engine::Event<>& OnSignInStatusEvent();
    static Engine::Event<>& OnSystemStateEvent();

    virtual void InitQv() = 0;
    virtual void UpdateQv() = 0;
    virtual void LateUpdateQv() = 0;
    virtual bool IsGamepadActive() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual std::string GetUser() const = 0;
    virtual unsigned long long GetActiveUserId() const = 0;
    virtual void GetAccountRestrictions(std::function<void(SIGNINSTATUS)> result, bool force) = 0;
    virtual std::string GetPlatformToken(int service) const = 0;
    virtual int GetPlatformTokenIssuer(int service) const = 0;
    virtual bool IsPlatformTokenValid(int service) const = 0;
    virtual void RequestPlatformToken(std::function<void(ServicesErrors, const std::string&)> result, int service,
                                      bool force) = 0;

    virtual SIGNINSTATUS SignInStatus() const { return m_SignInStatus; }
    virtual void SetSignInStatus(SIGNINSTATUS status) { m_SignInStatus = status; }
    SystemStates SystemState() const { return m_SystemState; }
    void SetSystemState(SystemStates state) { m_SystemState = state; }

    void OnPadEventBase(bool connected) { OnPadEvent().Raise(connected); }
    void OnSignInStatusBase() { OnSignInStatusEvent().Raise(); }
    void OnSystemStateEventBase() { OnSystemStateEvent().Raise(); }

private:
    SIGNINSTATUS m_SignInStatus = SIGNINSTATUS::NotChecked;
    SystemStates m_SystemState = SystemStates::Active;
};

}  // namespace QBGame
