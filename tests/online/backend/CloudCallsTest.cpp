#include <nlohmann/json.hpp>

#include "engine/core/compression/Compression.h"
#include "game/save/PlayHistory.h"
#include "online/cloud/GlobalTendanciesHelper.h"
#include "tests/online/backend/BackendFixture.h"

namespace Testing {
namespace {

using namespace Quorvel::PlayfabOnline;
using Quorvel::Backend::PlayFabErrorCode;

class CloudCalls : public BackendFixture {
public:
    // A failed ASSERT leaves only SignIn, not this constructor, but GoogleTest does not run the
    // test body after a fatal failure here.
    CloudCalls() { SignIn(); }

    /// Makes the next cloud call answer with this function result.
    void AnswerNext(const nlohmann::json& functionResult) {
        // The function's result sits inside the backend's usual answer, under data, so the HTTP
        // call itself succeeds and whatever is wrong lies in the inner part.
        const nlohmann::json reply{{"code", 200}, {"status", "OK"}, {"data", {{"FunctionResult", functionResult}}}};
        standIns.Command("reply ExecuteFunction 200 '" + reply.dump() + "'");
    }

    // Builds a good compressed envelope: the text is packed with Brotli and its bytes are placed
    // under data, beside the type that names the format.
    static nlohmann::json Brotli(const std::string& text) {
        const Engine::Bytes packed =
            Engine::Compression::Compress(Engine::Compression::Format::Brotli, Engine::AsBytes(text));
        return {{"APICall", "x"}, {"Value", {{"type", "brotli"}, {"data", packed}}}};
    }

    nlohmann::json LastParameter() const {
        return nlohmann::json::parse(standIns.Received("backend.function").back().at("parameter"));
    }
};

TEST_F(CloudCalls, PostLoginDecodesTheCompressedAnswer) {
    Outcome<PostLoginResponse> login;
    Wrapper::PostLogin(Engine::RuntimePlatform::Android, "1.0", login.Handler(), login.Errors());
    AwaitAnswer(login);
    ASSERT_TRUE(login.value);
    EXPECT_TRUE(login.value->Done);
    EXPECT_FALSE(login.value->playerDataUpdated);
    EXPECT_EQ(LastParameter(), (nlohmann::json{{"platform", "Android"}, {"version", "1.0"}}));
    // The events flag is false unless it is switched on, as the next test does.
    EXPECT_EQ(standIns.Received("backend.function").back().at("events"), "false");
}

TEST_F(CloudCalls, PostScoreSendsOneStatisticThatTheBackendAdds) {
    // The switch must be set before the call, because the flag travels with the request.
    Wrapper::SetCustomFuncsGeneratePlaystreamEvents(true);
    Outcome<PostLeaderboardResponse> post;
    Wrapper::PostScore("mastery_Pop", 25, post.Handler(), post.Errors());
    AwaitAnswer(post);
    EXPECT_TRUE(post.answered);
    const auto sent = standIns.Received("backend.function").back();
    EXPECT_EQ(sent.at("name"), "PostLeaderboard");
    EXPECT_EQ(sent.at("events"), "true");
    // The innermost braces make one object and the pair around them a list, so a single score
    // still goes out as a list of one.
    EXPECT_EQ(LastParameter(), (nlohmann::json{{"Statistics", {{{"StatisticName", "mastery_Pop"}, {"Value", 25}}}}}));
}

TEST_F(CloudCalls, FriendsAndEventsSendTheirParameters) {
    Outcome<MergePlatformFriendsResponse> friends;
    Wrapper::MergePlatformFriends(Engine::RuntimePlatform::Android, {"f-1", "f-2"}, friends.Handler(),
                                  friends.Errors());
    AwaitAnswer(friends);
    EXPECT_TRUE(friends.answered);
    EXPECT_EQ(standIns.Received("backend.function").back().at("name"), "MergePlatformFriends");
    EXPECT_EQ(LastParameter(), (nlohmann::json{{"Ids", {"f-1", "f-2"}}, {"Platform", "Android"}}));

    Outcome<SetEventResponse> event;
    Wrapper::SetEvent(PlayfabWrapper::SetEventEnum::SKU_CHANGE, event.Handler(), event.Errors(), {"vip"});
    AwaitAnswer(event);
    EXPECT_TRUE(event.answered);
    // The enum value is sent as its name, not as a number.
    EXPECT_EQ(LastParameter(), (nlohmann::json{{"eventId", "SKU_CHANGE"}, {"parameters", {"vip"}}}));
}

// A queued function has no result yet, so the result handler runs with a null pointer. Callers
// must test it before use; this is why an Outcome keeps answered apart from value.
TEST_F(CloudCalls, AQueuedAnswerSucceedsWithoutAValue) {
    Quorvel::SongPlayedLongTermData play;
    play.id = "slow_tide";
    play.mode = "Classic";
    Outcome<QueuePlayedSongsResponse> queued;
    Wrapper::QueuePlayedSongs({play}, QBGame::Skus::Fr, queued.Handler(), queued.Errors());
    AwaitAnswer(queued);
    EXPECT_TRUE(queued.answered);
    EXPECT_EQ(queued.value, nullptr);
    // Unlike the event above, the SKU goes out as a number: Fr is 2.
    EXPECT_EQ(LastParameter()["SKU"], 2);
    EXPECT_EQ(LastParameter()["PlayedSongs"][0]["id"], "slow_tide");
}

TEST_F(CloudCalls, ReadsHighScoresAndTendenciesThroughTheirShortKeys) {
    Outcome<GetHighScoreResponse> scores;
    Wrapper::GetHighScore({"Classic"}, scores.Handler(), scores.Errors());
    AwaitAnswer(scores);
    ASSERT_TRUE(scores.value);
    EXPECT_EQ(scores.value->Classic()->season()->songs()->at("neon_harbour").score(), 90000);
    EXPECT_EQ(standIns.Received("backend.function").back().at("name"), "GetHighscores");

    Outcome<GetGlobalTendanciesResponse> tendencies;
    Wrapper::GetGlobalTendancies({"Any", "Classic"}, tendencies.Handler(), tendencies.Errors());
    AwaitAnswer(tendencies);
    ASSERT_TRUE(tendencies.value);
    // Any was asked for and is filled. Fest and Feat were not, and the helper returns nothing for
    // them instead of an empty set, so its result must be checked before it is read.
    const auto any =
        GlobalTendanciesHelper::GetGlobalTendanciesPerMode(*tendencies.value, Quorvel::GameModes::Any, true);
    ASSERT_TRUE(any);
    EXPECT_FALSE(any->empty());
    EXPECT_FALSE(GlobalTendanciesHelper::GetGlobalTendanciesPerMode(*tendencies.value, Quorvel::GameModes::Fest, true));
    EXPECT_FALSE(
        GlobalTendanciesHelper::GetGlobalTendanciesPerMode(*tendencies.value, Quorvel::GameModes::Feat, false));
}

TEST_F(CloudCalls, APrivateFileGetsASignedAddress) {
    Outcome<GetCDNUrlForFileResult> signedFile;
    Wrapper::GetCDNUrlForFile("songs-lists/songs_sub.json", signedFile.Handler(), signedFile.Errors());
    AwaitAnswer(signedFile);
    ASSERT_TRUE(signedFile.value);
    // The path asked for is kept inside the address, followed by the expiry time and the signature
    // as query values.
    EXPECT_TRUE(signedFile.value->Url.find("/content/private/zr2025/songs-lists/songs_sub.json?expires=") !=
                std::string::npos);
    EXPECT_TRUE(signedFile.value->Url.find("&signature=") != std::string::npos);
    EXPECT_FALSE(signedFile.value->ValidUntil.empty());
}

TEST_F(CloudCalls, EachBadEnvelopeGivesOneErrorNamingTheFunction) {
    struct Case {
        nlohmann::json functionResult;
        PlayFabErrorCode code;
        // An empty message means that the text is not compared; only the truncated JSON case uses
        // this.
        std::string message;
    };
    // The cases go inwards: no result, a result that is no object, an object without Value, a
    // Value without data, bytes that are not Brotli, and then good Brotli with bad contents. The
    // oversized one unpacks to 4 * 1048576 + 1 = 4194305 bytes, one past the limit.
    const std::vector<Case> cases = {
        {nlohmann::json(), PlayFabErrorCode::Unknown, "Received null result.FunctionResult from Custom Func"},
        {nlohmann::json::array({1, 2}), PlayFabErrorCode::DataIntegrityError,
         "FunctionResult is not a valid JsonObject"},
        {{{"APICall", "x"}},
         PlayFabErrorCode::DataIntegrityError,
         "Invalid FunctionResult JsonObject, not a Queue? not a brotli-compressed object?"},
        {{{"APICall", "x"}, {"Value", {{"type", "brotli"}}}},
         PlayFabErrorCode::DataIntegrityError,
         "Failed to deserialize Root compressed response"},
        {{{"APICall", "x"}, {"Value", {{"data", {1, 2, 3, 4}}}}},
         PlayFabErrorCode::Unknown,
         "The data is not valid Brotli, or unpacks to more than 4 MB"},
        // A few kilobytes that would unpack to more than a backend answer may hold.
        {Brotli(std::string((std::size_t{4} << 20U) + 1, ' ')), PlayFabErrorCode::Unknown,
         "The data is not valid Brotli, or unpacks to more than 4 MB"},
        {Brotli("null"), PlayFabErrorCode::Unknown, "Failed to deserialize response"},
        {Brotli("{\"NewHigh\":"), PlayFabErrorCode::Unknown, ""},
    };
    AllowErrors("[PlayfabWrapper].HandleCustomResult");
    for (const Case& test : cases) {
        AnswerNext(test.functionResult);
        Outcome<PostHighScoreResponse> post;
        Wrapper::PostHighScore("Classic", "slow_tide", 71000, 100000, post.Handler(), post.Errors());
        AwaitAnswer(post);
        // A second answer to the same call would arrive in these frames, while the Outcome is
        // still there to fail the test.
        Step(3);
        ASSERT_TRUE(post.error) << test.functionResult.dump();
        EXPECT_EQ(post.error->Error, test.code) << test.functionResult.dump();
        if (!test.message.empty()) {
            EXPECT_EQ(post.error->ErrorMessage, test.message);
        }
        EXPECT_EQ(post.error->ApiEndpoint, "PostHighScore");
        // CustomData holds the request as JSON, so a failed score can be traced to its arguments;
        // 100000 is the last number passed above.
        EXPECT_EQ(nlohmann::json::parse(post.error->CustomData)["FunctionParameter"]["maxvalue"], 100000);
    }
}

// A 7 where a list belongs must not cost the rest of the answer: the members that can be read are
// kept, and patchIdsApplied stays empty.
TEST_F(CloudCalls, AValueOfTheWrongKindIsReadAgainMemberByMember) {
    AnswerNext(Brotli("{\"NewHigh\":true,\"patchIdsApplied\":7}"));
    Outcome<PostHighScoreResponse> post;
    Wrapper::PostHighScore("Classic", "slow_tide", 1, 2, post.Handler(), post.Errors());
    AwaitAnswer(post);
    ASSERT_TRUE(post.value);
    EXPECT_TRUE(post.value->NewHigh);

    AnswerNext(Brotli("{\"Done\":true,\"patchIdsApplied\":7}"));
    Outcome<PostLoginResponse> login;
    Wrapper::PostLogin(Engine::RuntimePlatform::Android, "1.0", login.Handler(), login.Errors());
    AwaitAnswer(login);
    ASSERT_TRUE(login.value);
    EXPECT_TRUE(login.value->Done);
    EXPECT_TRUE(login.value->patchIdsApplied.empty());
}

TEST_F(CloudCalls, TheBackendsRefusalPassesUnchanged) {
    standIns.Command(
        "reply ExecuteFunction 400 "
        "'{\"code\":400,\"status\":\"BadRequest\",\"error\":\"X\",\"errorCode\":1123,\"errorMessage\":\"busy\"}'");
    Outcome<SetEventResponse> event;
    Wrapper::SetEvent(Wrapper::SetEventEnum::SKU_CHANGE, event.Handler(), event.Errors(), {"Fr"});
    // A refusal by the backend itself is logged under HandleCustomError with the endpoint's path,
    // whereas a bad envelope is logged under HandleCustomResult and names the function.
    ExpectError("[PlayfabWrapper].HandleCustomError /CloudScript/ExecuteFunction: busy from {");
    AwaitAnswer(event);
    ASSERT_TRUE(event.error);
    EXPECT_EQ(static_cast<int>(event.error->Error), 1123);
    EXPECT_EQ(event.error->HttpCode, 400);
}

}  // namespace
}  // namespace Testing
