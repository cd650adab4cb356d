#pragma once

#include <functional>
#include <string>

namespace QBGame {

/// The platform's user: its name, identity, sign-in and tokens. Main thread only.
class UserProfile {
public:
    enum class SIGNINSTATUS { NotChecked, SignedOut, SignedInUnrestricted, SignedInRestricted };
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

    SIGNINSTATUS SignInStatus() const { return m_SignInStatus; }
    void SetSignInStatus(SIGNINSTATUS status) { m_SignInStatus = status; }

private:
    SIGNINSTATUS m_SignInStatus = SIGNINSTATUS::NotChecked;
};

}  // namespace QBGame
