/*
 * Takes the facade through configuration, sign-in, reading player data and logging out against a
 * scripted backend that keeps real state, once for each edition. The order matters: the
 * configuration comes first because it names the backend to talk to, then the phone has to be
 * linked to an account, and only then does sign-in give the session that the data calls use. Each
 * step collects its answers in the fixture's lists and waits until a result or an error has come,
 * so a failure ends the wait early with its message.
 */
#include <gtest/gtest.h>

#include "engine/core/object/Routine.h"
#include "online/backend/BackendSession.h"
#include "online/facade/PlayerIdentityResult.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

constexpr const char* c_PhoneDevice = "phone-e2b7";

/// The facade against the stand-ins' backend and configuration hosts, which keep accounts and check tickets.
class FacadeAgainstBackend : public Testing::FacadeFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    // Uses EXPECT throughout because an ASSERT returns without a value and so cannot stand in a
    // function that returns a reference.
    PlayfabInstance& Configured() {
        PlayfabInstance& facade = MakeFacade(GetParam());
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        EXPECT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        EXPECT_EQ(status, 1U);
        return facade;
    }

    // Both lists are emptied first, so that their sum counts this attempt alone. True means that
    // an answer came, even a refusal, so callers still have to look at which list holds it.
    bool SignIn(PlayfabInstance& facade) {
        logins.clear();
        errors.clear();
        Engine::Routines::Start(nullptr, facade.LoginPlayfabWithMobile(c_PhoneDevice, KeepLogins(), KeepErrors()));
        return WaitUntilReal([&] { return logins.size() + errors.size() == 1; });
    }

    std::string EditionNumber() const { return GetParam() == Engine::Edition::ZR2024 ? "2024" : "2025"; }

    Testing::StandIns standIns;
};

TEST_P(FacadeAgainstBackend, SignsInOnceTheConsoleLinkedThePhoneAndReadsThePlayersWorld) {
    PlayfabInstance& facade = Configured();
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    ASSERT_TRUE(SignIn(facade));
    ASSERT_EQ(errors.size(), 1U);
    // Signing in does not create an account for an unknown phone; it is refused until the link
    // exists.
    EXPECT_EQ(errors[0].Error, Backend::PlayFabErrorCode::AccountNotFound);

    standIns.Command(std::string("backend link ") + c_PhoneDevice);
    ASSERT_TRUE(SignIn(facade));
    ASSERT_EQ(logins.size(), 1U) << (errors.empty() ? "" : errors[0].ErrorMessage);
    // Compares with the id that the backend itself holds for this edition, so a login to the wrong
    // edition's account would fail here.
    EXPECT_EQ(facade.PlayfabID(), standIns.Command("backend player " + EditionNumber()));
    EXPECT_TRUE(facade.PlayfabLoggedIn());

    std::shared_ptr<Backend::GetUserDataResult> data;
    facade.RetrieveUserData(
        {"savecore"}, [&](std::shared_ptr<Backend::GetUserDataResult> answer) { data = answer; }, KeepErrors());
    std::shared_ptr<Backend::GetLeaderboardResult> board;
    facade.GetLeaderboard(
        "mmr", 0, 5, std::nullopt, [&](std::shared_ptr<Backend::GetLeaderboardResult> answer) { board = answer; },
        KeepErrors());
    int highScores = 0;
    facade.GetHighScore([&](std::shared_ptr<GetHighScoreResponse>) { ++highScores; }, KeepErrors());
    // One call for the high score is answered four times, so the wait asks for the full count and
    // not just for a first answer. Three different requests are in flight together and may finish
    // in whatever order.
    ASSERT_TRUE(WaitUntilReal([&] { return (data && board && highScores == 4) || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0].ErrorMessage;
    EXPECT_EQ(data->Data.count("savecore"), 1U);

    // A rival's identity comes once from the backend and then from the cache.
    std::string rival;
    // The player may be on the board as well and is skipped, since the test needs somebody else's
    // id.
    for (const Backend::PlayerLeaderboardEntry& entry : board->Leaderboard) {
        if (entry.PlayFabId != facade.PlayfabID()) {
            rival = entry.PlayFabId;
            break;
        }
    }
    ASSERT_FALSE(rival.empty());
    std::vector<std::shared_ptr<const GetPlayerIdentityResult>> identities;
    facade.GetPlayerIdentity(
        rival, [&](const auto& identity) { identities.push_back(identity); }, KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return !identities.empty() || !errors.empty(); }));
    ASSERT_EQ(identities.size(), 1U);
    EXPECT_EQ(identities[0]->PlayfabID(), rival);
    facade.GetPlayerIdentity(
        rival, [&](const auto& identity) { identities.push_back(identity); }, KeepErrors());
    // No frames are run after the second request, so its answer must have come inside the call,
    // from the cache.
    EXPECT_EQ(identities.size(), 2U);

    // The device id and the session ticket are enough to act as the player, so neither may appear
    // in the log. This runs last to cover the lines of the whole test, and while still signed in,
    // because an empty ticket would be found in every line.
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find(c_PhoneDevice), std::string::npos) << line;
        EXPECT_EQ(line.find(Backend::BackendSession::Shared()->ClientSessionTicket), std::string::npos) << line;
    }
}

TEST_P(FacadeAgainstBackend, AnUnlinkedPhoneIsRefusedAgainAfterLoggingOut) {
    PlayfabInstance& facade = Configured();
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    standIns.Command(std::string("backend link ") + c_PhoneDevice);
    ASSERT_TRUE(SignIn(facade));
    ASSERT_EQ(logins.size(), 1U);

    bool unlinked = false;
    facade.UnlinkAndroidDevice([&](std::shared_ptr<Backend::UnlinkAndroidDeviceIDResult>) { unlinked = true; },
                               KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return unlinked || !errors.empty(); }));
    ASSERT_TRUE(unlinked) << errors[0].ErrorMessage;
    // Unlinking comes before this because it acts on the signed-in account. Logging out ends only
    // the local session, so it is the removed link that makes the next sign-in fail.
    facade.Logout();
    EXPECT_FALSE(Backend::BackendSession::IsClientLoggedIn());
    ASSERT_TRUE(SignIn(facade));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Error, Backend::PlayFabErrorCode::AccountNotFound);
}

// The last argument names the runs after their edition. GoogleTest needs these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothEditions, FacadeAgainstBackend,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
}  // namespace Quorvel
