#include "app/services/UserProfileMobile.h"

#include <stdexcept>

namespace QBGame {

void UserProfileMobile::GetAccountRestrictions(std::function<void(SIGNINSTATUS)> /*result*/, bool /*force*/) {
    throw std::logic_error("UserProfileMobile.GetAccountRestrictions() is not implemented");
}

void UserProfileMobile::RequestPlatformToken(std::function<void(ServicesErrors, const std::string&)> result,
                                             int /*service*/, bool /*force*/) {
    if (result) {
        result(ServicesErrors::Unknown, authCode);
    }
}

}  // namespace QBGame
