/*
 * Checks how the facade reads high scores, tendencies and leaderboards, and how failures travel
 * back to the caller. Each test makes a facade for one edition, calls it with handlers that
 * record, and compares what arrived with the request bodies the backend received. The session
 * ticket is shared state: the fixture sets it for every test, and the last test clears it again to
 * see the calls refused before anything is sent.
 */
#include <gtest/gtest.h>

#include "online/backend/BackendSession.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/online/facade/ScriptedBackend.h"

namespace Quorvel {
namespace {

class FacadeLeaderboards : public Testing::FacadeFixture {
protected:
    // Puts the title and a ticket straight into the shared session, so the calls count as signed
    // in without a login request.
    FacadeLeaderboards() {
        Backend::BackendSession::SetTitleId("T1");
        Backend::BackendSession::Shared()->ClientSessionTicket = "ticket-1";
    }

    Testing::ScriptedBackend backend;
};

TEST_F(FacadeLeaderboards, HighScoresAnswerOncePerModeAndFailOncePerRequest) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    AllowErrors("[PlayfabWrapper].HandleCustomError");
    // Two answers and two refusals stand ready for the four requests of a single call, so the wait
    // ends at 2 + 2 = 4. A refused mode does not keep the others from answering.
    backend.AnswerCloud("GetHighscores", R"({"C":{"s":{"n":"soon","s":{"song1":{"s":900,"p":"R1","m":1000}}}}})");
    backend.Refuse(R"("modes":["Cw"])", 1123, "Cloud busy");
    backend.AnswerCloud("GetHighscores", R"({"F":{"w":{"n":"later"}}})");
    backend.Refuse(R"("modes":["Fw"])", 1123, "Cloud busy");
    std::vector<std::shared_ptr<GetHighScoreResponse>> answers;
    facade.GetHighScore([&](std::shared_ptr<GetHighScoreResponse> answer) { answers.push_back(answer); }, KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return answers.size() + errors.size() == 4; }));
    EXPECT_EQ(answers.size(), 2U);
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_EQ(CountLogged("[PlayfabInstance].OnAnyAPICallFailure"), 2);
    EXPECT_EQ(CountLogged("[PlayfabInstance] GetHighScore..."), 1);

    // Four requests, one mode each, in this order.
    std::vector<std::string> modes;
    for (const std::string& body : backend.Bodies("/CloudScript/ExecuteFunction")) {
        const size_t at = body.find(R"("modes":[")");
        ASSERT_NE(at, std::string::npos) << body;
        // The searched text is 10 characters long, so at + 10 is the first letter of the mode:
        // "modes":["Cs"] yields Cs.
        modes.push_back(body.substr(at + 10, 2));
    }
    // Sorting takes the order of arrival out of the comparison.
    std::sort(modes.begin(), modes.end());
    EXPECT_EQ(modes, (std::vector<std::string>{"Cs", "Cw", "Fs", "Fw"}));
}

TEST_F(FacadeLeaderboards, TendenciesSendTheCodesAndAMissingAnswerIsTheFacadesOwnError) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2024);
    // The backend queued the work: the call layer hands on no answer.
    backend.Answer(R"("FunctionName":"GetGlobalTendancies")",
                   R"({"FunctionName":"GetGlobalTendancies","FunctionResult":{"StatusCode":200,"QueueName":"q"}})");
    bool answered = false;
    facade.GetGlobalTendancies(
        GetGlobalTendanciesParameter::All, [&](std::shared_ptr<GetGlobalTendanciesResponse>) { answered = true; },
        KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return !errors.empty(); }));
    EXPECT_FALSE(answered);
    EXPECT_EQ(static_cast<int>(errors[0].Error), 1039);
    EXPECT_EQ(errors[0].ErrorMessage, "GetGlobalTendancies result is null");
    // The null-result error goes straight to the caller's handler, unlike the refused high scores,
    // which also pass OnAnyAPICallFailure.
    EXPECT_FALSE(Logged("OnAnyAPICallFailure"));
    const std::vector<std::string> sent = backend.Bodies("/CloudScript/ExecuteFunction");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(sent[0].find(R"("modes":["CF","CV","FF","FV","BF","BV"])"), std::string::npos) << sent[0];

    backend.AnswerCloud("GetGlobalTendancies", R"({"BV":{"Any":[{"I":"song1","PT":3,"PP":12.5}]}})");
    std::shared_ptr<GetGlobalTendanciesResponse> tendencies;
    facade.GetGlobalTendancies(
        GetGlobalTendanciesParameter::BothVip,
        [&](std::shared_ptr<GetGlobalTendanciesResponse> answer) { tendencies = answer; }, KeepErrors());
    ASSERT_TRUE(WaitUntilReal([&] { return tendencies != nullptr; }));
    EXPECT_EQ(tendencies->BV->at("Any")[0].I, "song1");
}

TEST_F(FacadeLeaderboards, WithoutASessionEveryReadIsRefusedAtOnce) {
    PlayfabInstance& facade = MakeFacade(Engine::Edition::ZR2025);
    Backend::BackendSession::Shared()->ClientSessionTicket.clear();
    AllowErrors("User Not Authenticated");
    AllowErrors("Playfab Not Authenticated");
    facade.GetLeaderboard("Stars", 0, 10, std::nullopt, nullptr, KeepErrors());
    facade.GetPreviousLeaderboardAroundPlayer("Stars", 10, nullptr, KeepErrors());
    facade.PostScore("Stars", 5, nullptr, KeepErrors());
    facade.GetHighScore(nullptr, KeepErrors());
    // Three calls give one error each and GetHighScore gives one for each of its four modes: 3 + 4
    // = 7. Nothing waits here, so the handlers must have run before the calls returned.
    ASSERT_EQ(errors.size(), 7U);
    for (const Backend::PlayFabError& error : errors) {
        EXPECT_EQ(error.Error, Backend::PlayFabErrorCode::NotAuthenticated);
    }
    EXPECT_TRUE(backend.Bodies("/").empty());
}

}  // namespace
}  // namespace Quorvel
