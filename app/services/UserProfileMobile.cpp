#include "app/services/UserProfileMobile.h"

#include <stdexcept>

namespace QBGame {

void UserProfileMobile::GetAccountRestrictions(std::function<void(SIGNINSTATUS)> result, bool /*force*/) {
    // A phone has no platform account to ask: it answers with the status that it holds, NotChecked unless set.
    if (result) {
        result(SignInStatus());
    }
}

void UserProfileMobile::RequestPlatformToken(std::function<void(ServicesErrors, const std::string&)> result,
                                             int /*service*/, bool /*force*/) {
    if (result) {
        result(ServicesErrors::Unknown, authCode);
    }
}

}  // namespace QBGame
