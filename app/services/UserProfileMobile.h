#pragma once

#include "app/services/UserProfile.h"

namespace QBGame {

/// The phone's user: empty or neutral answers everywhere; a token request answers at once with Unknown and a fixed
/// placeholder code. Main thread only.
class UserProfileMobile : public UserProfile {
public:
    void InitQv() override {}
    void UpdateQv() override {}
    void LateUpdateQv() override {}
    bool IsGamepadActive() const override { return false; }
    std::string GetUserName() const override { return {}; }
    std::string GetUser() const override { return {}; }
    unsigned long long GetActiveUserId() const override { return 0; }
    /// Not available on the phone: throws.
    void GetAccountRestrictions(std::function<void(SIGNINSTATUS)> result, bool force) override;
    std::string GetPlatformToken(int /*service*/) const override { return {}; }
    int GetPlatformTokenIssuer(int /*service*/) const override { return 0; }
    bool IsPlatformTokenValid(int /*service*/) const override { return false; }
    void RequestPlatformToken(std::function<void(ServicesErrors, const std::string&)> result, int service,
                              bool force) override;

    std::string authCode = "mobile-auth-code";
};

}  // namespace QBGame
