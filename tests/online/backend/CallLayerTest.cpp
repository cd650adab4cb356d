#include <nlohmann/json.hpp>

#include "online/backend/BackendSession.h"
#include "tests/online/backend/BackendFixture.h"

namespace Testing {
namespace {

using namespace Quorvel::Backend;

// Adds no sign-in of its own, unlike CloudCalls, because several tests here need to start without
// a session.
class CallLayer : public BackendFixture {};

// Without a session, the layer answers these calls itself: the error handler runs inside the call,
// with no frame stepped, and nothing goes out on the network.
TEST_F(CallLayer, RefusesEveryCheckedCallWithoutASessionBeforeItReturns) {
    // The endpoint is the text expected in the error's ApiEndpoint. For a cloud function it is the
    // path, a space and a name; that name can differ from the one sent, as GetHighScore is refused
    // under this name but goes out as GetHighscores.
    struct Case {
        const char* endpoint;
        std::function<void(Wrapper::ErrorHandler)> call;
    };
    // Each entry leaves the result handler empty, so only the error handler can report anything.
    const std::vector<Case> cases = {
        {"/Client/GetTime", [](auto onError) { Wrapper::GetTime({}, {}, onError); }},
        {"/Client/GetUserData", [](auto onError) { Wrapper::GetOtherPlayerPublicData("x", {"k"}, {}, onError); }},
        {"/Client/LinkAndroidDeviceID", [](auto onError) { Wrapper::LinkAndroidDeviceID(false, "", {}, onError); }},
        {"/Client/GetLeaderboard", [](auto onError) { Wrapper::GetPreviousLeaderboard("mmr", 0, 10, {}, onError); }},
        {"/CloudScript/ExecuteFunction PostLeaderboard",
         [](auto onError) { Wrapper::PostScore("mmr", 3, {}, onError); }},
        {"/CloudScript/ExecuteFunction GetHighScore",
         [](auto onError) { Wrapper::GetHighScore({"Classic"}, {}, onError); }},
    };
    for (const Case& test : cases) {
        // The handler writes to a local of this pass, which works because the refusal arrives
        // before the call returns. The size is checked before errors[0] is read.
        std::vector<Error> errors;
        test.call([&errors](const Error& error) { errors.push_back(error); });
        ASSERT_EQ(errors.size(), 1u) << test.endpoint;
        EXPECT_EQ(errors[0].Error, PlayFabErrorCode::NotAuthenticated);
        EXPECT_EQ(errors[0].ErrorMessage, "User Not Authenticated");
        EXPECT_EQ(errors[0].ApiEndpoint, test.endpoint);
    }
    ExpectError("[PlayfabWrapper].PreAPICallCheck User Not Authenticated : ");
    // One line per refused call, six in all. This is counted before the next call adds a seventh.
    EXPECT_EQ(CountLogged("PreAPICallCheck"), static_cast<int>(cases.size()));
    // With both handlers empty the refusal must still be logged and must not try to run a missing
    // handler.
    Wrapper::GetTime({}, {}, {});
    EXPECT_EQ(LogLines().back(), "[PlayfabWrapper].PreAPICallCheck User Not Authenticated : /Client/GetTime");
    Step(5);
    EXPECT_TRUE(standIns.Received("backend.call").empty());
    EXPECT_TRUE(standIns.Received("backend.function").empty());
}

// The same device id is tried twice: first unlinked, which fails, then through SignIn, which links
// it on the console and logs in again.
TEST_F(CallLayer, AnUnlinkedDeviceIsUnknownAndItsIdNeverReachesTheLog) {
    Outcome<LoginResult> login;
    Wrapper::LoginWithMobileDeviceID(false, std::nullopt, deviceId, login.Handler(), login.Errors());
    EXPECT_FALSE(login.Done()) << "answers come on a later frame";
    ExpectError("[PlayfabWrapper].HandleCommonError");
    AwaitAnswer(login);
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->Error, PlayFabErrorCode::AccountNotFound);
    EXPECT_FALSE(Wrapper::IsClientLoggedIn());
    // The logged request keeps the device's name, so the line stays useful, while the id that
    // would identify the account is left out.
    EXPECT_TRUE(Logged("\"AndroidDevice\":\"Companion Phone\""));
    EXPECT_FALSE(Logged(deviceId));

    SignIn();
    const auto sent = standIns.Received("backend.login");
    // Both attempts reached the backend. Entry 0 is the refused one and entry 1 is the one made by
    // SignIn, so the id is sent in full even though it is never logged.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].at("deviceId"), deviceId);
    EXPECT_EQ(sent[1].at("found"), "true");
}

TEST_F(CallLayer, ACustomLoginFailureLogsTheRequestWithoutItsId) {
    LoginWithCustomIDRequest request;
    request.CustomId = "secret-custom-7731";
    // Keeps the backend from opening an account for the unknown id, so that the login fails and
    // its request is logged.
    request.CreateAccount = false;
    Outcome<LoginResult> login;
    Wrapper::LoginWithCustomID(request, login.Handler(), login.Errors());
    ExpectError("HandleCommonError");
    AwaitAnswer(login);
    ASSERT_TRUE(login.error);
    EXPECT_TRUE(Logged("\"CreateAccount\":false"));
    EXPECT_FALSE(Logged("secret-custom-7731"));
}

TEST_F(CallLayer, AnAnswerWithoutDataIsAMissingResultNamedByTheRequestWithoutCredentials) {
    SignIn();
    // The reply is a success by its status and code but has no data member, so there is no result
    // to hand on and the layer has to turn it into an error.
    standIns.Command("reply LinkAndroidDeviceID 200 '{\"code\":200,\"status\":\"OK\"}'");
    Outcome<LinkAndroidDeviceIDResult> link;
    Wrapper::LinkAndroidDeviceID(true, "other-device-99", link.Handler(), link.Errors());
    ExpectError("[PlayfabWrapper].HandleCommonResult Null function result from {");
    AwaitAnswer(link);
    ASSERT_TRUE(link.error);
    EXPECT_EQ(link.error->Error, PlayFabErrorCode::Unknown);
    EXPECT_EQ(link.error->ErrorMessage, "Null function result");
    // For a missing result, ApiEndpoint holds the request as JSON instead of a path. ForceLink is
    // true as passed in, and the device id is absent, so the text can go to the log as it is.
    EXPECT_EQ(link.error->ApiEndpoint,
              "{\"AndroidDevice\":\"Companion Phone\",\"ForceLink\":true,\"OS\":\"Android OS "
              "14 / API-34\"}");
    EXPECT_FALSE(Logged("other-device-99"));
}

// With an empty id neither handler runs, so a caller must not wait for an answer before it goes
// on.
TEST_F(CallLayer, AnEmptyDeviceIdLinksNothingAndSaysNothing) {
    SignIn();
    // Drops what the sign-in logged, so that the empty log below speaks for the two link calls
    // alone.
    ClearLog();
    bool called = false;
    Wrapper::LinkAndroidDeviceID(
        false, "", [&called](auto) { called = true; }, [&called](auto) { called = true; });
    Wrapper::LinkIOSDeviceID(
        false, "", [&called](auto) { called = true; }, [&called](auto) { called = true; });
    // Leaves time for a late answer or request. The sign-in is recorded under backend.login, so it
    // does not disturb the check that backend.call is empty.
    Step(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(standIns.Received("backend.call").empty());
}

// Code in an error handler runs before the layer's own line for that error is written, so it
// cannot find that line in the log yet.
TEST_F(CallLayer, TheErrorHandlerRunsBeforeTheErrorLine) {
    SignIn();
    Outcome<GetUserDataResult> data;
    bool lineBeforeHandler = false;
    GetUserDataRequest request;
    request.PlayFabId = "nobody";
    Wrapper::GetUserData(request, data.Handler(), [&](const Error& error) {
        // Looks at the log from inside the handler, the only moment at which the order shows; once
        // the wait is over the line is there either way.
        lineBeforeHandler = Logged("HandleCommonError");
        // Passes the error on to the Outcome. Without this the Outcome would never be done and the
        // wait would fail.
        data.Errors()(error);
    });
    ExpectError(
        "[PlayfabWrapper].HandleCommonError /Client/GetUserData: User not found from {\"PlayFabId\":\"nobody\"}");
    AwaitAnswer(data);
    EXPECT_FALSE(lineBeforeHandler);
}

TEST_F(CallLayer, ReadsTheSaveServerTimeAndAnotherPlayersIdentity) {
    SignIn();
    Outcome<GetUserDataResult> own;
    GetUserDataRequest request;
    Wrapper::GetUserData(request, own.Handler(), own.Errors());
    AwaitAnswer(own);
    ASSERT_TRUE(own.value);
    EXPECT_EQ(own.value->Data.size(), 10u);
    // A record's Value is itself JSON text, so it needs a parse of its own after the answer has
    // been read.
    const auto core = nlohmann::json::parse(own.value->Data.at("savecore").Value);
    EXPECT_GE(core["header"]["number"].get<int>(), 1);

    Outcome<GetTimeResult> time;
    Wrapper::GetTime({}, time.Handler(), time.Errors());
    AwaitAnswer(time);
    ASSERT_TRUE(time.value);
    // The difference is taken without its sign, so the backend's clock may be up to a minute ahead
    // or behind.
    EXPECT_LT(std::abs((time.value->Time - Engine::DateTime::UtcNow()).TotalSeconds()), 60.0);

    Outcome<GetUserDataResult> rival;
    Wrapper::GetOtherPlayerPublicData("25R1VA000000000001", {"saveidentity", "savecore"}, rival.Handler(),
                                      rival.Errors());
    AwaitAnswer(rival);
    ASSERT_TRUE(rival.value);
    // Two keys were asked for and one came back: another player's savecore is not handed out. A
    // missing key is no error, so callers must look for each key before they use it.
    ASSERT_EQ(rival.value->Data.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(rival.value->Data.at("saveidentity").Value)["display_name"], "Lumen Okafor");
    // The request named both keys, which shows that the backend dropped savecore and not the call
    // layer.
    const auto sent = nlohmann::json::parse(standIns.Received("backend.call").back().at("body"));
    EXPECT_EQ(sent, (nlohmann::json{{"Keys", {"saveidentity", "savecore"}}, {"PlayFabId", "25R1VA000000000001"}}));
}

TEST_F(CallLayer, EachEditionsTitleHoldsItsOwnSave) {
    for (const auto& [title, keys] : {std::pair{"ZR25A", 10u}, std::pair{"ZR24A", 6u}}) {
        // The title has to be chosen before the sign-in, because the session that follows belongs
        // to that title and reads its save.
        BackendSession::SetTitleId(title);
        SignIn();
        Outcome<GetUserDataResult> save;
        Wrapper::GetUserData({}, save.Handler(), save.Errors());
        AwaitAnswer(save);
        ASSERT_TRUE(save.value) << title;
        EXPECT_EQ(save.value->Data.size(), keys) << title;
        // Characters 2 and 3 of the title are the year: ZR24A gives 24, and the player's id must
        // begin with 24 too. This catches a session left over from the other title.
        EXPECT_EQ(BackendSession::Shared()->PlayFabId.substr(0, 2), std::string(title).substr(2, 2));
    }
}

TEST_F(CallLayer, TheBackendRefusesAForgedTicket) {
    SignIn();
    // The session still counts as logged in, so the layer's own check lets the call through and
    // the refusal has to come from the backend.
    BackendSession::Shared()->ClientSessionTicket = "forged";
    Outcome<GetTimeResult> time;
    Wrapper::GetTime({}, time.Handler(), time.Errors());
    ExpectError("HandleCommonError /Client/GetTime: This API method does not allow anonymous callers.");
    AwaitAnswer(time);
    ASSERT_TRUE(time.error);
    // The code is the same as for a call made without a session. The 401, the backend's own
    // message and its backend.refused record tell that this call did go out.
    EXPECT_EQ(time.error->Error, PlayFabErrorCode::NotAuthenticated);
    EXPECT_EQ(time.error->HttpCode, 401);
    EXPECT_EQ(standIns.Received("backend.refused").size(), 1u);
    EXPECT_FALSE(Logged("forged"));
}

// An error body that can be read only in part must still reach the error handler; otherwise the
// caller would wait for ever.
TEST_F(CallLayer, ARefusalOfAnOddShapeStillEndsTheCallWithAnError) {
    SignIn();
    const std::vector<std::string> refusals = {
        R"({"code":400,"status":"BadRequest","errorCode":1e30,"errorMessage":"Too big"})",
        R"({"code":400,"status":"BadRequest","errorCode":1123,"errorMessage":"Odd details",)"
        R"("errorDetails":{"Keys":"not a list","Version":[1,{"x":2}]}})",
    };
    // Copies each error out of its pass, since the Outcome that held it ends with the loop body.
    std::vector<Error> errors;
    for (const std::string& refusal : refusals) {
        standIns.Command("reply GetTime 400 '" + refusal + "'");
        Outcome<GetTimeResult> time;
        Wrapper::GetTime({}, time.Handler(), time.Errors());
        AwaitAnswer(time);
        ASSERT_TRUE(time.error) << refusal;
        errors.push_back(*time.error);
    }
    // 1e30 fits no error code, so the code falls back to Unknown, while the message is still read
    // and logged.
    EXPECT_EQ(errors[0].Error, PlayFabErrorCode::Unknown);
    EXPECT_EQ(errors[1].Error, static_cast<PlayFabErrorCode>(1123));
    // What reads of the details is kept.
    EXPECT_EQ(errors[1].ErrorDetails.size(), 1u);
    // Keys is a string where a list belongs and is dropped whole. Version is a list, so its 1 is
    // kept as the text "1" and only the object beside it is dropped.
    EXPECT_EQ(errors[1].ErrorDetails["Version"], std::vector<std::string>{"1"});
    ExpectError("HandleCommonError /Client/GetTime: Too big");
    ExpectError("HandleCommonError /Client/GetTime: Odd details");
}

// Endless, or whole but past the cap: the call fails as a lost connection does, before anything reads the answer,
// and the save on the backend is untouched.
TEST_F(CallLayer, AnAnswerPastItsCapFailsTheCallAndLosesNothing) {
    SignIn();
    // Read before the faults, to be compared with the save after them.
    Outcome<GetUserDataResult> before;
    Wrapper::GetUserData({}, before.Handler(), before.Errors());
    AwaitAnswer(before);
    ASSERT_TRUE(before.value);

    // An answer without an end, one just over the 4 MB cap and one far over it must all fail in
    // the same way.
    for (const char* fault : {"endless", "oversized=4.01", "oversized=300"}) {
        standIns.Command(std::string("fail GetUserData ") + fault);
        Outcome<GetUserDataResult> refused;
        Wrapper::GetUserData({}, refused.Handler(), refused.Errors());
        AwaitAnswer(refused);
        ASSERT_TRUE(refused.error) << fault;
        EXPECT_EQ(refused.error->Error, PlayFabErrorCode::ConnectionError) << fault;
        EXPECT_EQ(refused.error->ErrorMessage, "The answer is larger than 4 MB") << fault;
        ExpectError("HandleCommonError /Client/GetUserData: The answer is larger than 4 MB");
    }

    // An ordinary read right after the last fault. That it succeeds shows both that the fault was
    // used up by its one call and that the session outlived the failures.
    Outcome<GetUserDataResult> after;
    Wrapper::GetUserData({}, after.Handler(), after.Errors());
    AwaitAnswer(after);
    ASSERT_TRUE(after.value);
    // Equal sizes, and every earlier key found with its earlier value, together mean that no
    // record was lost, added or changed.
    ASSERT_EQ(after.value->Data.size(), before.value->Data.size());
    for (const auto& [key, record] : before.value->Data) {
        EXPECT_EQ(after.value->Data.at(key).Value, record.Value) << key;
    }
}

// Inside the cap, but in the dearest shape to read: a list of single digits would make two million nodes. It is
// refused as an unreadable answer once it passes the values of any real one.
TEST_F(CallLayer, AnAnswerOfTooManyValuesIsUnreadable) {
    SignIn();
    standIns.Command("fail GetUserData digits");
    Outcome<GetUserDataResult> refused;
    Wrapper::GetUserData({}, refused.Handler(), refused.Errors());
    AwaitAnswer(refused);
    ASSERT_TRUE(refused.error);
    // This is not the ConnectionError of an answer past the cap: the text arrived within the size
    // limit and failed only while it was being read.
    EXPECT_EQ(refused.error->Error, PlayFabErrorCode::JsonParseError);
    EXPECT_EQ(refused.error->ErrorMessage, "Unreadable answer: the JSON text makes more than 250000 values");
    ExpectError(
        "HandleCommonError /Client/GetUserData: Unreadable answer: the JSON text makes more than 250000 values");
}

// Two bytes every half second keep above the stall limit; the whole-answer deadline fails the call as a lost
// connection, which the sign-in and the save's load answer as they do when offline.
TEST_F(CallLayer, AnAnswerThatDripsFailsTheCallAtTheDeadline) {
    SignIn();
    // Set after the sign-in, which therefore runs under the usual limits; only the read below has
    // to meet the short deadline.
    const Engine::SettingOverride deadline("net.deadline", "1");
    const Engine::SettingOverride speed("net.slowest_speed", "1000000");
    standIns.Command("fail GetUserData drip");
    Outcome<GetUserDataResult> dripped;
    Wrapper::GetUserData({}, dripped.Handler(), dripped.Errors());
    AwaitAnswer(dripped);
    ASSERT_TRUE(dripped.error);
    EXPECT_EQ(dripped.error->Error, PlayFabErrorCode::ConnectionError);
    EXPECT_EQ(dripped.error->ErrorMessage, "Request timeout");
    ExpectError("HandleCommonError /Client/GetUserData: Request timeout");
}

// No version and version 0 are different requests: without one the backend picks the current
// leaderboard, while 0 names its first.
TEST_F(CallLayer, SendsAVersionOnlyWhenOneIsGiven) {
    SignIn();
    Outcome<GetLeaderboardResult> current;
    Wrapper::GetLeaderboard("mmr", 0, 5, std::nullopt, current.Handler(), current.Errors());
    AwaitAnswer(current);
    Outcome<GetLeaderboardResult> first;
    Wrapper::GetLeaderboard("mmr", 0, 5, 0, first.Handler(), first.Errors());
    AwaitAnswer(first);
    const auto calls = standIns.Received("backend.call");
    // Entry 0 is the call given nullopt, whose body must lack the field altogether; entry 1 must
    // carry the 0 and not treat it as unset.
    EXPECT_FALSE(nlohmann::json::parse(calls[0].at("body")).contains("Version"));
    EXPECT_EQ(nlohmann::json::parse(calls[1].at("body"))["Version"], 0);
    ASSERT_TRUE(current.value && first.value);
    EXPECT_EQ(current.value->Version, 1);
    EXPECT_EQ(current.value->Leaderboard.size(), 5u);
    EXPECT_EQ(first.value->Leaderboard[0].StatValue, current.value->Leaderboard[0].StatValue / 2);
}

// The first request finds the current version and the second asks for the one before it: 1 - 1 =
// 0. The Outcome fails the test on a second answer, so the first leaderboard must not reach the
// caller.
TEST_F(CallLayer, APreviousLeaderboardAsksTwiceAndHandsOnOnlyTheOlderOne) {
    SignIn();
    Outcome<GetLeaderboardAroundPlayerResult> previous;
    Wrapper::GetPreviousLeaderboardAroundPlayer("mmr", 3, previous.Handler(), previous.Errors());
    AwaitAnswer(previous);
    ASSERT_TRUE(previous.value);
    EXPECT_EQ(previous.value->Version, 0);
    const auto calls = standIns.Received("backend.call");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(nlohmann::json::parse(calls[0].at("body")).contains("Version"));
    EXPECT_EQ(nlohmann::json::parse(calls[1].at("body"))["Version"], 0);

    // A statistic still at its first version has no earlier one: the backend's refusal comes back.
    standIns.Command("backend stat 2025 fresh 40");
    Outcome<GetLeaderboardResult> none;
    Wrapper::GetPreviousLeaderboard("fresh", 0, 10, none.Handler(), none.Errors());
    ExpectError("HandleCommonError");
    AwaitAnswer(none);
    ASSERT_TRUE(none.error);
    // The statistic stands at version 0, so the second request asks for 0 - 1 = -1.
    EXPECT_EQ(nlohmann::json::parse(standIns.Received("backend.call").back().at("body"))["Version"], -1);
}

TEST_F(CallLayer, StatisticsAskForEverything) {
    SignIn();
    Outcome<GetPlayerStatisticsResult> statistics;
    Wrapper::GetStatistics(statistics.Handler(), statistics.Errors());
    AwaitAnswer(statistics);
    ASSERT_TRUE(statistics.value);
    EXPECT_EQ(statistics.value->Statistics.size(), 18u);
    // An empty body names no statistic, which the backend takes as a request for all 18.
    EXPECT_EQ(standIns.Received("backend.call").back().at("body"), "{}");
}

TEST_F(CallLayer, TheAccountCallsSendWhatTheyAreGiven) {
    SignIn();
    const std::string own = BackendSession::Shared()->PlayFabId;
    Outcome<GetAccountInfoResult> info;
    GetAccountInfoRequest asked;
    asked.PlayFabId = own;
    Wrapper::GetAccountInfo(asked, info.Handler(), info.Errors());
    AwaitAnswer(info);
    ASSERT_TRUE(info.value && info.value->AccountInfo);
    EXPECT_EQ(info.value->AccountInfo->PlayFabId, own);

    Outcome<UpdateUserTitleDisplayNameResult> renamed;
    UpdateUserTitleDisplayNameRequest name;
    name.DisplayName = "Ada Lune";
    Wrapper::UpdateUserTitleDisplayName(name, renamed.Handler(), renamed.Errors());
    AwaitAnswer(renamed);
    ASSERT_TRUE(renamed.value);
    EXPECT_EQ(renamed.value->DisplayName, "Ada Lune");

    Outcome<AddGenericIDResult> generic;
    Wrapper::AddGenericID("Stagecloud", "u-17", generic.Handler(), generic.Errors());
    AwaitAnswer(generic);
    // Only the arrival of an answer is checked here, since the test has no use for the contents of
    // a link result.
    EXPECT_TRUE(generic.answered);

    Outcome<LinkIOSDeviceIDResult> linked;
    Wrapper::LinkIOSDeviceID(false, "ios-device-4411", linked.Handler(), linked.Errors());
    AwaitAnswer(linked);
    EXPECT_TRUE(linked.answered);

    // Each call was awaited before the next began, so the records are in the order of the calls
    // above.
    const auto calls = standIns.Received("backend.call");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(nlohmann::json::parse(calls[0].at("body")), (nlohmann::json{{"PlayFabId", own}}));
    EXPECT_EQ(nlohmann::json::parse(calls[1].at("body")), (nlohmann::json{{"DisplayName", "Ada Lune"}}));
    EXPECT_EQ(nlohmann::json::parse(calls[2].at("body")),
              (nlohmann::json{{"GenericId", {{"ServiceName", "Stagecloud"}, {"UserId", "u-17"}}}}));
    // The caller gives only the id and the flag; the layer adds the model and the system of the
    // device it runs on, whichever link call is used. A false ForceLink is sent, not left out.
    EXPECT_EQ(nlohmann::json::parse(calls[3].at("body")), (nlohmann::json{{"DeviceId", "ios-device-4411"},
                                                                          {"DeviceModel", "Companion Phone"},
                                                                          {"ForceLink", false},
                                                                          {"OS", "Android OS 14 / API-34"}}));
}

// These logins run without a session, as a login must, and all three are under way at once, each
// with an Outcome of its own.
TEST_F(CallLayer, ConsoleLoginsPassUnchangedAndTheirTokensStayOutOfTheLog) {
    LoginWithPSNRequest psn;
    psn.AuthCode = "psn-code-5521";
    LoginWithXboxRequest xbox;
    xbox.XboxToken = "xbox-token-8812";
    LoginWithNintendoServiceAccountRequest nintendo;
    nintendo.IdentityToken = "nso-token-3390";
    Outcome<LoginResult> viaPsn;
    Outcome<LoginResult> viaXbox;
    Outcome<LoginResult> viaNintendo;
    Wrapper::LoginWithPSN(psn, viaPsn.Handler(), viaPsn.Errors());
    Wrapper::LoginWithXbox(xbox, viaXbox.Handler(), viaXbox.Errors());
    Wrapper::LoginWithNintendoServiceAccount(nintendo, viaNintendo.Handler(), viaNintendo.Errors());
    ExpectError("HandleCommonError");
    AwaitAnswer(viaPsn);
    AwaitAnswer(viaXbox);
    AwaitAnswer(viaNintendo);
    // The phone's backend offers none of them: each comes back as its refusal, logged once.
    for (const Outcome<LoginResult>* login : {&viaPsn, &viaXbox, &viaNintendo}) {
        ASSERT_TRUE(login->error);
        EXPECT_EQ(login->error->ErrorMessage, "This platform's login is not offered here");
    }
    // One line for each of the three refusals, so none is logged twice or swallowed.
    EXPECT_EQ(CountLogged("HandleCommonError"), 3);
    for (const char* secret : {"psn-code-5521", "xbox-token-8812", "nso-token-3390"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
    }
}

TEST_F(CallLayer, ForgettingTheCredentialsEndsTheSession) {
    SignIn();
    Wrapper::ForgetAllCredentials();
    EXPECT_FALSE(Wrapper::IsClientLoggedIn());
    EXPECT_TRUE(BackendSession::Shared()->PlayFabId.empty());
    // The title survives, so a later login still goes to the same backend title without choosing
    // it again.
    EXPECT_EQ(BackendSession::TitleId(), "ZR25A");
}

}  // namespace
}  // namespace Testing
