/*
 * Covers what the facade does without a scripted backend: finding the instance of an edition,
 * empty accessors, sign-in before the server environment is known, the failure route, matchmaking
 * and logout. Most of these outcomes are due before the call returns, so the tests read the
 * recorded errors straight away instead of waiting. Where a session matters, the test writes to
 * the shared BackendSession itself.
 */
#include <gtest/gtest.h>

#include "engine/core/object/Routine.h"
#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"

namespace Quorvel {
namespace {

using Code = Backend::PlayFabErrorCode;

class FacadeSession : public Testing::FacadeFixture {};

TEST_F(FacadeSession, EachEditionHasItsOwnInstanceUntilItIsDestroyed) {
    PlayfabInstance& facade2025 = MakeFacade(Engine::Edition::ZR2025);
    EXPECT_EQ(PlayfabInstance::Instance(Engine::Edition::ZR2025), &facade2025);
    EXPECT_EQ(PlayfabInstance::Instance(Engine::Edition::ZR2024), nullptr);

    // After the destruction and one step the lookup gives null again, so it never hands out a
    // facade that is gone.
    Engine::Destroy(facade2025.GetGameObject());
    Step();
    EXPECT_EQ(PlayfabInstance::Instance(Engine::Edition::ZR2025), nullptr);
}

TEST_F(FacadeSession, WithoutASessionTheAccessorsAreEmpty) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    EXPECT_FALSE(facade.PlayfabLoggedInAndPatchApplied());
    EXPECT_EQ(facade.PlayfabID(), "");
    EXPECT_EQ(facade.GetCountryCode(), std::nullopt);
    EXPECT_EQ(facade.MyStatistics(), nullptr);
    // The banned list holds an absent entry, so a player without a country counts as listed.
    const auto& banned = facade.UniversalBannedCountries();
    ASSERT_EQ(banned.size(), 3U);
    EXPECT_EQ(banned[0], "AR");
    EXPECT_EQ(banned[1], "JP");
    EXPECT_EQ(banned[2], std::nullopt);
}

TEST_F(FacadeSession, SignInWaitsForTheServerEnvironment) {
    PlayfabInstance& facade2025 = MakeFacade(Engine::Edition::ZR2025);
    Engine::Routines::Start(nullptr, facade2025.LoginPlayfabWithMobile("device", KeepLogins(), KeepErrors()));
    Engine::Routines::Start(nullptr, facade2025.LoginPlayfab(KeepLogins(), KeepErrors()));
    // No step lies between starting the routines and this count, so both must report during their
    // first run.
    ASSERT_EQ(errors.size(), 2U);
    for (const Backend::PlayFabError& error : errors) {
        // The code says Success although this is the error handler. Callers have to go by which
        // handler ran and by the message, not by the code.
        EXPECT_EQ(error.Error, Code::Success);
        EXPECT_EQ(error.ErrorMessage, "Server config not retrieved");
    }

    // The 2024 line ends its routines without a word.
    errors.clear();
    PlayfabInstance& facade2024 = MakeFacade(Engine::Edition::ZR2024);
    Engine::Routines::Start(nullptr, facade2024.LoginPlayfabWithMobile("device", KeepLogins(), KeepErrors()));
    Engine::Routines::Start(nullptr, facade2024.LoginPlayfab(KeepLogins(), KeepErrors()));
    // A few steps give a late callback the chance to show itself before the silence is checked.
    Step(3);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(logins.empty());
}

TEST_F(FacadeSession, ANotAuthenticatedErrorPassesTheRouteAndKeepsTheSession) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    ExpectError("Playfab Not Authenticated ");
    ExpectError("[PlayfabWrapper].PreAPICallCheck User Not Authenticated : /Client/UpdateUserData");
    facade.UpdateUserData({{"savecore", "{}"}}, Backend::UserDataPermission::Private, nullptr, KeepErrors());
    // Before the call returns, as the call layer reports a missing session.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Error, Code::NotAuthenticated);
    // The refusal is made locally, yet it passes the same route as one from the backend and is
    // logged with its endpoint.
    EXPECT_TRUE(Logged("[PlayfabInstance].OnAnyAPICallFailure on /Client/UpdateUserData : User Not Authenticated"));
}

TEST_F(FacadeSession, MaintenanceCallsTheHookAndStillReachesTheCaller) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    std::vector<std::string> order;
    facade.SetMaintenanceCallback([&] { order.emplace_back("maintenance"); });
    // The failure is built by hand and handed to the route directly, so no request is needed to
    // bring about the maintenance case.
    Backend::PlayFabError error;
    error.Error = Code::NotAuthorizedByTitle;
    error.ApiEndpoint = "/Client/GetUserData";
    error.ErrorMessage = "The title is closed";
    // The second argument is the continuation that leads to the caller. The route runs it after
    // the maintenance hook, and the hook does not replace it.
    facade.OnAnyAPICallFailure(error, [&] { order.emplace_back("caller"); });
    EXPECT_EQ(order, (std::vector<std::string>{"maintenance", "caller"}));
    EXPECT_TRUE(Logged("[PlayfabInstance] Maintenance..."));
    EXPECT_TRUE(Logged("[PlayfabInstance].OnAnyAPICallFailure on /Client/GetUserData : The title is closed"));
}

TEST_F(FacadeSession, MatchmakingWithoutAStageClientFails) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    bool succeeded = false;
    // The 2025 edition names its target by a string and the 2024 edition by a number. Both
    // overloads must end in the error handler and leave the success callback alone.
    facade.StartMatchmaking("Base", KeepErrors(), [&] { succeeded = true; });
    MakeFacade(Engine::Edition::ZR2024).StartMatchmaking(7, KeepErrors(), [&] { succeeded = true; });
    EXPECT_FALSE(succeeded);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(static_cast<int>(errors[0].Error), 1039);
}

TEST_F(FacadeSession, LogoutForgetsTheSessionTicket) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    // A ticket set by hand stands in for a login. The assertion that follows makes sure the state
    // really changes, so the checks after Logout cannot pass on a session that was never there.
    Backend::BackendSession::Shared()->ClientSessionTicket = "ticket";
    Backend::BackendSession::Shared()->PlayFabId = "P1";
    ASSERT_TRUE(Backend::BackendSession::IsClientLoggedIn());
    facade.Logout();
    EXPECT_FALSE(Backend::BackendSession::IsClientLoggedIn());
    EXPECT_FALSE(facade.PlayfabLoggedIn());
}

}  // namespace
}  // namespace Quorvel
