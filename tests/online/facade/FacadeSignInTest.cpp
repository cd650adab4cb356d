/*
 * Follows the facade's sign-in from fetching the server environment to a finished session. On the
 * 2025 device road the stages are login, the PostLogin patch, the reloads the patch asks for, and
 * the server time; success is reported after the last of them, and a failure on the way undoes the
 * session. The 2024 road first waits for a platform identity and has no patch. Each test scripts
 * the stages it needs, starts the routine and waits for one outcome, and some hold a stage back to
 * look at the state in between. The client session is shared by all facades, so it must be cleared
 * between sign-ins within one test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/globals/TimeHelper.h"
#include "app/save/DeviceId.h"
#include "engine/core/object/Routine.h"
#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Quorvel {
namespace {

using Code = Backend::PlayFabErrorCode;

// Both values are searched for in the log afterwards, so they must be distinctive enough not to
// occur there by chance.
constexpr const char* c_Device = "device-7f3a";
constexpr const char* c_Ticket = "ticket-51c9";

class FacadeSignIn : public Testing::FacadeFixture {
protected:
    // Makes a facade that already has its server environment, which sign-in requires: without it
    // the routines end before any login request.
    PlayfabInstance& Configured(Engine::Edition edition) {
        PlayfabInstance& facade = MakeFacade(edition);
        backend.ServeEnvironment(edition, "T1");
        // Optional, so that a failed fetch, which answers 0, ends the wait just as a success with
        // 1 does.
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        EXPECT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        EXPECT_EQ(status, 1U);
        return facade;
    }

    void AnswerLogin() const {
        backend.Answer("/Client/LoginWithAndroidDeviceID", Testing::ScriptedBackend::LoginAnswer("P1", c_Ticket));
    }

    // The flags are a raw piece of JSON and must be empty or begin with a comma. With
    // ,"playerDataUpdated":true the answer becomes
    // {"Done":false,"patchIdsApplied":["p7"],"playerDataUpdated":true}.
    void AnswerPatch(const std::string& flags) const {
        backend.AnswerCloud("PostLogin", R"({"Done":false,"patchIdsApplied":["p7"])" + flags + "}");
    }

    // Only starts the routine. The outcome arrives later in logins or errors, so callers go on to
    // wait with Ended.
    void SignIn(PlayfabInstance& facade) {
        Engine::Routines::Start(nullptr, facade.LoginPlayfabWithMobile(c_Device, KeepLogins(), KeepErrors()));
    }

    // Counts successes and failures together, so a sign-in that ends the wrong way stops the wait
    // at once and fails in the checks that follow.
    bool Ended(size_t count = 1) {
        return WaitUntilReal([&] { return logins.size() + errors.size() >= count; });
    }

    // Neither the ticket nor the device identifier may appear in any log line, whether the sign-in
    // succeeded or failed.
    void ExpectNoCredentialLogged() const {
        for (const std::string& line : LogLines()) {
            EXPECT_EQ(line.find(c_Ticket), std::string::npos) << line;
            EXPECT_EQ(line.find(c_Device), std::string::npos) << line;
        }
    }

    Testing::ScriptedBackend backend;
};

TEST_F(FacadeSignIn, TheServerEnvironmentIsFetchedOnce) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    backend.ServeEnvironment(Engine::Edition::ZR2025, "T25");
    // Filled inside the handler, because by the time the wait is over the two later flags are set
    // and the order could no longer be seen.
    std::vector<bool> seenInHandler;
    std::optional<unsigned> status;
    facade.RetrieveServerConfig([&](unsigned answer) {
        status = answer;
        // The flag is set before the handler, the information bit and the event flag only after it.
        seenInHandler = {facade.ServerConfigRetrieved(),
                         HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::ServerInfos),
                         PlayfabOnline::PlayfabWrapper::CustomFuncsGeneratePlaystreamEvents()};
    });
    ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
    EXPECT_EQ(status, 1U);
    EXPECT_EQ(seenInHandler, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::ServerInfos));
    EXPECT_TRUE(PlayfabOnline::PlayfabWrapper::CustomFuncsGeneratePlaystreamEvents());
    EXPECT_EQ(facade.TitleId(), "T25");
    EXPECT_EQ(Backend::BackendSession::TitleId(), "T25");
    EXPECT_TRUE(Logged("Retrieved Playfab Env T25 - CDN - "));

    // A second request answers before it returns, without a download.
    unsigned again = 0;
    facade.RetrieveServerConfig([&](unsigned answer) { again = answer; });
    EXPECT_EQ(again, 1U);
    // Still one download after two requests, so the second answer came from what the facade had
    // kept.
    EXPECT_EQ(backend.Peer().Received("web").size(), 1U);
}

TEST_F(FacadeSignIn, AnUnavailableEnvironmentCanBeAskedForAgain) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2024);
    ExpectError("Didn't found any configured version to connect to");
    ExpectError("Failed to retrieve/set Server configuration");
    // The configuration is reachable but lists a version that does not match, so the fetch itself
    // works and choosing an environment fails.
    backend.Reply("/zr2024/config/Android.json", 200, R"({"env":[{"titleId":"T24","version":"9.9"}]})");
    std::optional<unsigned> status;
    facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
    ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
    EXPECT_EQ(status, 0U);
    // The flag stays off after a failure. Were it set, the next request would answer at once
    // instead of downloading again.
    EXPECT_FALSE(facade.ServerConfigRetrieved());
    EXPECT_EQ(facade.TitleId(), std::nullopt);
    EXPECT_TRUE(Logged("Cannot retrieve Playfab server info"));

    backend.ServeEnvironment(Engine::Edition::ZR2024, "T24");
    // Still holds 0 from the first attempt; without the reset the wait would end immediately on
    // that old value.
    status.reset();
    facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
    ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
    EXPECT_EQ(status, 1U);
    EXPECT_EQ(facade.TitleId(), "T24");
}

TEST_F(FacadeSignIn, ThePhonesRoadLogsInPatchesAndTakesTheServerTime) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AnswerLogin();
    AnswerPatch("");
    // A server clock one day ahead gives a difference that cannot be mistaken for a delay: 86400
    // seconds are expected further down, give or take 60 for the time the test takes.
    const Engine::DateTime serverNow = Engine::DateTime::UtcNow().AddDays(1);
    backend.AnswerTime(serverNow);
    SignIn(facade);
    ASSERT_TRUE(Ended());
    ASSERT_TRUE(errors.empty()) << errors[0].ErrorMessage;
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0]->PlayFabId, "P1");
    EXPECT_EQ(facade.PlayfabID(), "P1");
    EXPECT_TRUE(facade.PlayfabLoggedInAndPatchApplied());
    EXPECT_TRUE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::ServerTime));
    // The device login asks for no account and no combined information: there is no country then.
    EXPECT_EQ(facade.GetCountryCode(), std::nullopt);
    const std::vector<std::string> logged = backend.Bodies("/Client/LoginWithAndroidDeviceID");
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find(R"("CreateAccount":false)"), std::string::npos) << logged[0];
    EXPECT_EQ(logged[0].find("InfoRequestParameters"), std::string::npos) << logged[0];

    // The whole app's clock follows the server's.
    const auto skew = QBGame::TimeHelper::DiffLocalServer(Engine::Edition::ZR2025);
    EXPECT_NEAR(std::chrono::duration<double>(skew).count(), 86400.0, 60.0);
    ExpectNoCredentialLogged();

    // Signed in, a new attempt succeeds at once with the held session.
    SignIn(facade);
    ASSERT_EQ(logins.size(), 2U);
    // The same object as before, and counted without a wait: no second login takes place.
    EXPECT_EQ(logins[1], logins[0]);
}

TEST_F(FacadeSignIn, ThePatchedSessionIsWholeWhileTheServerTimeIsRead) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AnswerLogin();
    AnswerPatch("");
    backend.AnswerTime(Engine::DateTime::UtcNow());
    // Holding back the time answer opens a gap between the applied patch and the reported login,
    // in which the state can be inspected.
    backend.Delay("/Client/GetTime", 1500);
    SignIn(facade);
    ASSERT_TRUE(WaitUntilReal([&] { return backend.Bodies("/Client/GetTime").size() == 1; }));
    // The facade already counts as logged in and patched here, but the caller hears of it only
    // once the time has been read.
    EXPECT_TRUE(logins.empty());
    EXPECT_TRUE(facade.PlayfabLoggedInAndPatchApplied());
    ASSERT_TRUE(Ended());
    EXPECT_EQ(logins.size(), 1U);
}

TEST_F(FacadeSignIn, AnUnlinkedDeviceIsRefusedThroughTheRoute) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    // The device login does not create accounts, so a device nobody has linked ends in this
    // refusal, which arrives as AccountNotFound.
    backend.Refuse("/Client/LoginWithAndroidDeviceID", 1001, "User not found");
    SignIn(facade);
    ASSERT_TRUE(Ended());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Error, Code::AccountNotFound);
    EXPECT_TRUE(Logged("[PlayfabInstance].OnAnyAPICallFailure on /Client/LoginWithAndroidDeviceID : User not found"));
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    ExpectNoCredentialLogged();
}

// One patch answer and what it should cause: the name marks failures in the trace, the flags are
// passed to AnswerPatch, and statisticsReload tells whether a statistics request must follow.
struct PatchCase {
    const char* name;
    const char* flags;
    bool statisticsReload;
};

// Of the flags tried here only the statistics one leads to a further request. The others must let
// the sign-in finish on their own.
TEST_F(FacadeSignIn, APatchWaitsOnlyForTheReloadsItAsksFor) {
    const PatchCase cases[] = {
        {"none", "", false},
        {"inventory", R"(,"playerInventoryUpdated":true)", false},
        {"read-only data and currency", R"(,"playerReadOnlyDataUpdated":true,"playerVirtualCurrencyUpdated":true)",
         false},
        {"statistics", R"(,"playerStatisticsUpdated":true)", true},
    };
    for (const PatchCase& patch : cases) {
        SCOPED_TRACE(patch.name);
        logins.clear();
        errors.clear();
        // The ticket of the previous round is still in the shared session and has to go before a
        // new facade signs in.
        Backend::BackendSession::ForgetAllCredentials();
        PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
        AnswerLogin();
        AnswerPatch(patch.flags);
        if (patch.statisticsReload) {
            backend.Answer("/Client/GetPlayerStatistics", R"({"Statistics":[{"StatisticName":"Stars","Value":12}]})");
        }
        backend.AnswerTime(Engine::DateTime::UtcNow());
        SignIn(facade);
        ASSERT_TRUE(Ended());
        ASSERT_EQ(logins.size(), 1U);
        EXPECT_TRUE(facade.PatchApplied());
        EXPECT_EQ(backend.Bodies("/Client/GetPlayerStatistics").size(), patch.statisticsReload ? 1U : 0U);
        // Every answer names p7, but the line is logged only when some flag is set. For the case
        // "none" the flags are an empty string, so the line must be absent.
        EXPECT_TRUE(Logged("Patch p7 applied server-side") == (patch.flags[0] != '\0'));
        backend.Peer().Command("forget");
        Engine::Destroy(facade.GetGameObject());
        // Otherwise the patch line of one case could be found by a later case that expects none.
        ClearLog();
    }
}

// No save reloader has been set, so a patch that changes player data cannot be completed. The
// login itself had succeeded by then, which is why the facade and the shared session must both be
// reset.
TEST_F(FacadeSignIn, ChangedPlayerDataNeedsTheSaveReloadAndFailsWithoutIt) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    ExpectError("GameSaveManager.ForceLoadSavePlayfab() is not implemented");
    AnswerLogin();
    AnswerPatch(R"(,"playerDataUpdated":true)");
    SignIn(facade);
    ASSERT_TRUE(Ended());
    ASSERT_EQ(errors.size(), 1U);
    // Failures raised by the facade during sign-in carry the code Success; the message is what
    // identifies them.
    EXPECT_EQ(errors[0].Error, Code::Success);
    EXPECT_EQ(errors[0].ErrorMessage, "GameSaveManager.ForceLoadSavePlayfab() is not implemented");
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    EXPECT_EQ(facade.PostLoginAnswer(), nullptr);
    EXPECT_FALSE(Backend::BackendSession::IsClientLoggedIn());
}

TEST_F(FacadeSignIn, BothReloadsInEitherOrderApplyThePatchOnce) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    int reloads = 0;
    std::function<void()> finishSaveReload;
    // Keeps the completion callback instead of calling it, which leaves the test to decide when
    // the save has finished loading.
    facade.SetSaveReloader([&](std::function<void()> onDone, std::function<void()>) {
        ++reloads;
        finishSaveReload = onDone;
    });
    AnswerLogin();
    AnswerPatch(R"(,"playerDataUpdated":true,"playerStatisticsUpdated":true)");
    backend.Answer("/Client/GetPlayerStatistics", R"({"Statistics":[]})");
    backend.AnswerTime(Engine::DateTime::UtcNow());
    SignIn(facade);
    ASSERT_TRUE(WaitUntilReal([&] { return backend.Bodies("/Client/GetPlayerStatistics").size() == 1; }));
    // The wait before this ends when the statistics request arrives, not when its answer has been
    // handled. The extra half second covers that.
    Wait(0.5);
    // The statistics answered first; the save is still loading, so the session is not whole yet.
    EXPECT_FALSE(facade.PatchApplied());
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    EXPECT_EQ(reloads, 1);
    // The second of two reloads to finish. Only now is the patch applied, and the time is then
    // read a single time, as the count at the end shows.
    finishSaveReload();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(logins.size(), 1U);
    EXPECT_TRUE(facade.PlayfabLoggedInAndPatchApplied());
    EXPECT_EQ(backend.Bodies("/Client/GetTime").size(), 1U);
}

TEST_F(FacadeSignIn, TwoFailedReloadsUndoTheSignInOnce) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    AllowErrors("[PostLoginCallback] ");
    AllowErrors("RetrieveUserData failed");
    AllowErrors("GetStatistics failed");
    std::function<void()> failSaveReload;
    // Only the failure callback is kept, so that the save reload can fail after the statistics
    // already have.
    facade.SetSaveReloader([&](std::function<void()>, std::function<void()> onFail) { failSaveReload = onFail; });
    AnswerLogin();
    AnswerPatch(R"(,"playerDataUpdated":true,"playerStatisticsUpdated":true)");
    backend.Refuse("/Client/GetPlayerStatistics", 1123, "Statistics down");
    SignIn(facade);
    ASSERT_TRUE(Ended());
    ASSERT_EQ(errors.size(), 1U);
    // A search from position 0 that must return 0 tests for a prefix; the rest of the message may
    // vary.
    EXPECT_EQ(errors[0].ErrorMessage.rfind("GetStatistics failed :  ", 0), 0U) << errors[0].ErrorMessage;
    // By now the sign-in has been undone and reported. A second failure must not reach the caller
    // again.
    failSaveReload();
    Wait(0.5);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    EXPECT_FALSE(Backend::BackendSession::IsClientLoggedIn());
}

TEST_F(FacadeSignIn, ASignInAskedWhilePatchingGetsTheRunningOutcomeOnce) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    std::function<void()> finishSaveReload;
    facade.SetSaveReloader([&](std::function<void()> onDone, std::function<void()>) { finishSaveReload = onDone; });
    AnswerLogin();
    AnswerPatch(R"(,"playerDataUpdated":true)");
    backend.AnswerTime(Engine::DateTime::UtcNow());
    SignIn(facade);
    // The reloader being called proves that the login is through and the patch is under way, which
    // is the moment the second attempt has to meet.
    ASSERT_TRUE(WaitUntilReal([&] { return finishSaveReload != nullptr; }));

    std::vector<LoginResultPtr> later;
    // Uses a list of its own, so that the answers to the two attempts can be counted separately.
    Engine::Routines::Start(
        nullptr, facade.LoginPlayfabWithMobile(
                     c_Device, [&](const LoginResultPtr& result) { later.push_back(result); }, KeepErrors()));
    EXPECT_TRUE(later.empty());
    finishSaveReload();
    ASSERT_TRUE(Ended());
    ASSERT_EQ(later.size(), 1U);
    ASSERT_NE(later[0], nullptr);
    EXPECT_EQ(later[0]->PlayFabId, "P1");
    // Time for a repeated callback to show up; each attempt must be answered exactly once.
    Wait(0.5);
    EXPECT_EQ(later.size(), 1U);
    EXPECT_EQ(logins.size(), 1U);
}

TEST_F(FacadeSignIn, WithoutTheServerTimeTheSignInIsUndone) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    ExpectError("[RetrieveServerTime] Cannot retrieve Playfab server time");
    ExpectError("[GetTime] Cannot retrieve Playfab server time so cannot login Playfab");
    AnswerLogin();
    AnswerPatch("");
    // The login and the patch succeed and the last stage fails, so everything gained up to that
    // point has to be taken back.
    backend.Refuse("/Client/GetTime", 1123, "Clock broken");
    SignIn(facade);
    ASSERT_TRUE(Ended());
    // The error may come before the clean-up has had all its effects, and a second report would
    // come later still, so the checks wait a little.
    Wait(0.5);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Error, Code::Success);
    EXPECT_EQ(errors[0].ErrorMessage, "[GetTime] Cannot retrieve Playfab server time so cannot login Playfab");
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(facade.PlayfabLoggedIn());
    // The undo covers the patch answer, the time flag and the client ticket. If one were left, a
    // later attempt could start from half a session.
    EXPECT_EQ(facade.PostLoginAnswer(), nullptr);
    EXPECT_FALSE(HasFlag(facade.RetrievedInfosStatus(), RetrievedInfosStatusEnum::ServerTime));
    EXPECT_FALSE(Backend::BackendSession::IsClientLoggedIn());
    ExpectNoCredentialLogged();
}

TEST_F(FacadeSignIn, The2024RoadWaitsFiveSecondsForTheLoginIdentity) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2024);
    bool valid = false;
    int checks = 0;
    // The first callback is asked whether the identity is valid, the second is told to begin the
    // check and runs once as the sign-in starts. Both capture by reference, so the test can change
    // the answer while the routine waits.
    facade.SetPlatformLoginCheck([&] { return valid; }, [&] { ++checks; });
    SignIn(facade);
    EXPECT_EQ(checks, 1);
    // Nothing may be reported at 5.0 seconds and the error must be there at 5.1, which pins the
    // limit between the two.
    Wait(5.0);
    EXPECT_TRUE(errors.empty());
    Wait(0.1);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].ErrorMessage, "Playfab Login Id not valid or timed out");

    // Valid within the wait: the login follows, without a patch.
    errors.clear();
    SignIn(facade);
    Wait(1.0);
    valid = true;
    // The login can be scripted this late because no request goes out before the identity is
    // valid.
    AnswerLogin();
    backend.AnswerTime(Engine::DateTime::UtcNow());
    ASSERT_TRUE(Ended());
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_TRUE(facade.PlayfabLoggedIn());
    // No cloud function is called, so PostLogin is not part of this road.
    EXPECT_TRUE(backend.Bodies("/CloudScript/ExecuteFunction").empty());
}

TEST_F(FacadeSignIn, TheCustomSignInOnThePhoneFailsForWantOfAnUpdateCheck) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2025);
    Engine::Routines::Start(nullptr, facade.LoginPlayfab(KeepLogins(), KeepErrors()));
    // The error is there as soon as the routine has started, before any login request could be
    // sent.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].ErrorMessage, "ServicesManagerMobile.GameUpdateExists() is not implemented");
    EXPECT_TRUE(backend.Bodies("/Client/LoginWithCustomID").empty());
}

TEST_F(FacadeSignIn, The2024CustomSignInCreatesTheAccountWithEverything) {
    PlayfabInstance& facade = Configured(Engine::Edition::ZR2024);
    backend.Answer("/Client/LoginWithCustomID", Testing::ScriptedBackend::LoginAnswer("P9", c_Ticket));
    // The server time is read on this road too, so the sign-in needs this answer to finish.
    backend.AnswerTime(Engine::DateTime::UtcNow());
    Engine::Routines::Start(nullptr, facade.LoginPlayfab(KeepLogins(), KeepErrors()));
    ASSERT_TRUE(Ended());
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(facade.PlayfabID(), "P9");
    const std::vector<std::string> sent = backend.Bodies("/Client/LoginWithCustomID");
    ASSERT_EQ(sent.size(), 1U);
    const std::string& body = sent[0];
    EXPECT_NE(body.find(R"("CreateAccount":true)"), std::string::npos) << body;
    // The 2024 phone user is named by its device's identifier.
    EXPECT_NE(body.find(R"("CustomId":")" + QBGame::DeviceId() + "\""), std::string::npos) << body;
    // Unlike the 2025 device login, which sends no combined information request, this one asks for
    // each of these parts.
    for (const char* flag :
         {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics", "GetTitleData",
          "GetUserAccountInfo", "GetUserData", "GetUserInventory", "GetUserReadOnlyData", "GetUserVirtualCurrency"}) {
        EXPECT_NE(body.find("\"" + std::string(flag) + "\":true"), std::string::npos) << flag;
    }
    // This sign-in uses the real device identifier instead of the test's constant, so
    // ExpectNoCredentialLogged would look for the wrong text.
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find(QBGame::DeviceId()), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Quorvel
