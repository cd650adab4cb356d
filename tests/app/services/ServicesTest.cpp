/*
 * Exercises two separate services roots side by side: QBGame::ServicesManager, called the 2025
 * root here, and ZR2024::QBGame::ServicesManager, the 2024 one. The 2025 root answers through
 * callbacks and keeps a connection state that a ping coroutine updates. The 2024 root owns a user
 * whose static queries read that user's status bits, and it announces internet results through a
 * static event. Both pings take their address from the online.ping_address setting, which the
 * failure tests override before any ping starts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfileMobile.h"
#include "engine/core/storage/Settings.h"
#include "engine/net/ping/Ping.h"
#include "framework/routines/CoroutineManager.h"
#include "game/keyboard/VirtualKeyboard.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::ServicesManager;
using QBGame::UserProfile;
using User2024 = ZR2024::QBGame::UserProfile;

// Shared by the tests of both roots; the helper serves the 2025 root, whose ping has to be started
// by hand.
class Services : public Testing::EngineFixture {
protected:
    /// Runs the 2025 root's ping check to its end.
    ServicesManager::ConnectionStates PingFrom2025Root() {
        ServicesManager& services = ServicesManager::Instance();
        // The root reports Connected before any check has run, so it is set to Disconnected first.
        // A Connected result can then come from the ping alone.
        services.SetConnectionState(ServicesManager::ConnectionStates::Disconnected);
        bool done = false;
        ZADidaz::CoroutineManager::StartCoroutine(services.CheckInternetAccessByPing(), [&done] { done = true; });
        // The coroutine moves on while WaitUntil runs, and the state is read after its completion
        // callback has set the flag.
        EXPECT_TRUE(WaitUntil([&] { return done; }, 3.0));
        return services.ConnectionState();
    }
};

TEST_F(Services, ThePhoneAnswersNeutrallyOrRefusesAtOnce) {
    ServicesManager& services = ServicesManager::Instance();
    EXPECT_EQ(&services, &ServicesManager::Instance());
    UserProfile& user = *services.User();
    EXPECT_FALSE(user.IsGamepadActive());
    EXPECT_TRUE(user.GetUserName().empty());
    EXPECT_FALSE(user.IsPlatformTokenValid(0));
    EXPECT_EQ(services.ConnectionState(), ServicesManager::ConnectionStates::Connected);

    std::optional<UserProfile::ServicesErrors> answer;
    // The answer is checked with no wait in between, so the callback has to run before
    // RequestPlatformToken returns. The optional tells "not called" from any error value.
    user.RequestPlatformToken([&answer](UserProfile::ServicesErrors error, const std::string&) { answer = error; }, 0,
                              false);
    EXPECT_EQ(answer, UserProfile::ServicesErrors::Unknown);
    // An empty callback is accepted too: the request must not try to call it.
    user.RequestPlatformToken({}, 0, false);
    std::optional<ServicesManager::ConnectionStates> connection;
    services.CheckInternetConnection([&connection](ServicesManager::ConnectionStates state) { connection = state; },
                                     false);
    EXPECT_EQ(connection, ServicesManager::ConnectionStates::Connected);
    std::optional<UserProfile::SIGNINSTATUS> status;
    user.GetAccountRestrictions([&status](UserProfile::SIGNINSTATUS answer) { status = answer; }, true);
    // The account check reports whatever status was last set on the user: NotChecked at first,
    // then SignedInUnrestricted once SetSignInStatus has stored it.
    EXPECT_EQ(status, UserProfile::SIGNINSTATUS::NotChecked);
    user.SetSignInStatus(UserProfile::SIGNINSTATUS::SignedInUnrestricted);
    user.GetAccountRestrictions([&status](UserProfile::SIGNINSTATUS answer) { status = answer; }, true);
    EXPECT_EQ(status, UserProfile::SIGNINSTATUS::SignedInUnrestricted);

    // Nothing listens and no keyboard is set: none of these fails.
    services.OpenKeyboard();
    services.CloseKeyboard();
    services.OnActivitiesChangedEventBase();
    services.OnConnectionStateEventBase(ServicesManager::ConnectionStates::Disconnected);
    user.OnPadEventBase(true);
    user.OnSignInStatusBase();
    user.OnSystemStateEventBase();
    ServicesManager::StartActivity(ServicesManager::ActivitiesEnum::Fest);
}

TEST_F(Services, ThePingOfTheLoopbackDefaultFindsTheInternet) {
    EXPECT_EQ(PingFrom2025Root(), ServicesManager::ConnectionStates::Connected);
}

TEST_F(Services, APingThatCannotLeaveCountsAsNoInternet) {
    // A named local, because a temporary would be destroyed at the end of its own statement,
    // before the ping reads the setting.
    const Engine::SettingOverride address("online.ping_address", "no.such.address");
    EXPECT_EQ(PingFrom2025Root(), ServicesManager::ConnectionStates::Disconnected);

    Engine::Ping ping("no.such.address");
    // No frame runs between construction and these checks, so a ping whose address cannot be
    // resolved is done at once. The negative time marks the failure; IsDone() alone does not tell
    // it from a reply.
    EXPECT_TRUE(ping.IsDone());
    EXPECT_LT(ping.Time(), 0);
}

TEST_F(Services, The2024PingKeepsItsOutcomeOnTheUserAndTellsIt) {
    const Engine::SettingOverride address("online.ping_address", "no.such.address");
    std::vector<bool> told;
    // Subscribing comes before the first use of the root. The other way round, the ping started by
    // Instance() might report before anyone listens.
    User2024::OnInternetStatusEvent().Subscribe(nullptr, [&told](bool connected) { told.push_back(connected); });
    // The root's user pings at once when it is made.
    ZR2024::QBGame::ServicesManager::Instance();
    ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }, 3.0));
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(User2024::InternetOk());
    // A failed ping leaves the sign-in alone: the two are kept apart on the user.
    EXPECT_TRUE(User2024::IsSignedIn());
}

TEST_F(Services, The2024StatusBitsReadTheRootsCurrentUser) {
    User2024& user = *ZR2024::QBGame::ServicesManager::Instance().User();
    struct Case {
        unsigned status;
        bool signedIn, restricted, patch, unavailable;
    };
    // The status is a set of bits, not a list of values. 1 turns on signed-in alone and 8 turns on
    // unavailable alone, while 6 is 2 + 4 and turns on restricted and patch together. Each row
    // also checks that the other answers go back to false, so SetSignInStatus replaces the bits
    // instead of adding to them.
    for (const Case& c :
         {Case{1, true, false, false, false}, Case{6, false, true, true, false}, Case{8, false, false, false, true}}) {
        user.SetSignInStatus(c.status);
        EXPECT_EQ(User2024::IsSignedIn(), c.signedIn) << c.status;
        EXPECT_EQ(User2024::IsAgeRestricted(), c.restricted) << c.status;
        EXPECT_EQ(User2024::HasLatestPatch(), c.patch) << c.status;
        EXPECT_EQ(User2024::AreOnlineFeaturesUnavailable(), c.unavailable) << c.status;
    }
    // A user that is not the root's does not count.
    ZR2024::QBGame::UserProfileMobile other;
    // The root's user still holds 8 from the last row. Had the static query read this newer user,
    // its 0 would make the answer false.
    other.SetSignInStatus(0);
    EXPECT_TRUE(User2024::AreOnlineFeaturesUnavailable());
}

TEST_F(Services, The2024NetworkSwitchGoesBackAndForth) {
    ZR2024::QBGame::UserProfileMobile user;
    std::vector<bool> raised;
    User2024::OnInternetStatusEvent().Subscribe(nullptr, [&raised](bool connected) { raised.push_back(connected); });
    // This user belongs to no root, yet its toggles reach the static event. It starts out
    // connected, so the first toggle raises false and the second raises true.
    user.ToggleNetworkStatus();
    user.ToggleNetworkStatus();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(user.InternetStatus(), User2024::INTERNETSTATUS::Connected);
    EXPECT_TRUE(user.IsGamepadActive());
    EXPECT_TRUE(user.PlayfabLoginIdValid());
}

/// Counts what the services root asks of the on-screen keyboard.
class CountingKeyboard : public Quorvel::VirtualKeyboard {
public:
    explicit CountingKeyboard(std::vector<std::string>& asked) : m_Asked(asked) {}
    void ShowTouchKeyboard() override { m_Asked.push_back("show"); }
    void HideTouchKeyboard() override { m_Asked.push_back("hide"); }

private:
    // A reference, since the keyboard itself moves into the root while the test goes on reading
    // the list.
    std::vector<std::string>& m_Asked;
};

TEST_F(Services, The2024RootMakesANewSignedInUserAtEachStartAndDrivesItsKeyboard) {
    ZR2024::QBGame::ServicesManager& services = ZR2024::QBGame::ServicesManager::Instance();
    EXPECT_EQ(&services, &ZR2024::QBGame::ServicesManager::Instance());
    const User2024* first = services.User();
    ASSERT_NE(first, nullptr);
    services.InitQv();
    ASSERT_NE(services.User(), nullptr);
    // InitQv puts a new user in place of the old one, so a pointer taken from User() earlier must
    // not be used after it. Here first serves only as an address to compare.
    EXPECT_NE(services.User(), first);
    EXPECT_TRUE(User2024::IsSignedIn());
    services.UpdateQv();
    services.LateUpdateQv();

    // Without a keyboard both calls do nothing; with one they reach it.
    services.OpenKeyboard();
    std::vector<std::string> asked;
    services.SetVirtualKeyboard(std::make_unique<CountingKeyboard>(asked));
    services.OpenKeyboard();
    services.CloseKeyboard();
    // One "show" for two OpenKeyboard calls: the call made before the keyboard was set is not
    // queued for later.
    EXPECT_EQ(asked, (std::vector<std::string>{"show", "hide"}));

    int changes = 0;
    ZR2024::QBGame::ServicesManager::OnActivitiesChangedEvent().Subscribe(nullptr, [&changes] { ++changes; });
    services.OnActivitiesChangedEventBase();
    EXPECT_EQ(changes, 1);
    // The 2025 root's event is its own.
    ServicesManager::Instance().OnActivitiesChangedEventBase();
    EXPECT_EQ(changes, 1);
}

}  // namespace
