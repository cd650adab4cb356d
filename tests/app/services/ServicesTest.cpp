#include <gtest/gtest.h>

#include <stdexcept>

#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "app/services/zr2024/UserProfileMobile.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::ServicesManager;
using QBGame::UserProfile;

class Services : public Testing::EngineFixture {};

TEST_F(Services, ThePhoneAnswersNeutrallyOrRefusesAtOnce) {
    ServicesManager& services = ServicesManager::Instance();
    EXPECT_EQ(&services, &ServicesManager::Instance());
    UserProfile& user = *services.User();
    EXPECT_FALSE(user.IsGamepadActive());
    EXPECT_TRUE(user.GetUserName().empty());
    EXPECT_FALSE(user.IsPlatformTokenValid(0));

    std::optional<UserProfile::ServicesErrors> answer;
    user.RequestPlatformToken([&answer](UserProfile::ServicesErrors error, const std::string&) { answer = error; }, 0,
                              false);
    EXPECT_EQ(answer, UserProfile::ServicesErrors::Unknown);
    user.RequestPlatformToken({}, 0, false);
    EXPECT_THROW(services.CheckInternetConnection({}, false), std::logic_error);
    EXPECT_THROW(user.GetAccountRestrictions({}, false), std::logic_error);
}

TEST_F(Services, The2024NetworkSwitchGoesBackAndForth) {
    ZR2024::QBGame::UserProfileMobile user;
    std::vector<bool> raised;
    user.OnInternetStatusEventBase.Subscribe(nullptr, [&raised](bool connected) { raised.push_back(connected); });
    user.ToggleNetworkStatus();
    user.ToggleNetworkStatus();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(user.Internet(), ZR2024::QBGame::UserProfileMobile::InternetStatus::Connected);
    EXPECT_TRUE(user.IsGamepadActive());
}

}  // namespace
