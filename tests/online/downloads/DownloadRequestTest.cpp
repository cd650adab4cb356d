/*
 * Checks when a download tries again, what its callback is told, and how a body becomes a typed
 * record. The tests keep two clocks apart: pumping frames lets the network answer without game
 * time passing, while Wait moves the game time that retry delays run on. A refusal has to be back
 * before its delay starts, so tests pump until it is logged and only then wait. The typed JSON and
 * XML requests sit on top of the same download and add parsing, whose failures reach the callback
 * as data errors.
 */
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/FrameLoop.h"
#include "online/downloads/JsonDownloadRequest.h"
#include "online/downloads/XmlDownloadRequest.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using namespace Quorvel::PlayfabOnline;
using Engine::WebResult;

struct Planning {
    // Names the members for the engine's readers. The JSON and the XML tests both fill the record
    // through this one description, so a renamed key has to change here and in their bodies.
    static void Describe(Engine::TypeBuilder<Planning>& type) {
        type.Field("name", &Planning::name);
        type.Field("stages", &Planning::stages);
    }

    std::string name;
    std::vector<int> stages;
};

class Downloads : public EngineFixture {
public:
    static void Pump() { Engine::FrameLoop::Step(0.0); }
    static bool RunUntil(const std::function<bool()>& condition) { return Eventually(condition, &Pump); }

    // Counts the requests that reached the server, so one that is still on its way is not included
    // yet.
    int Tries() const { return static_cast<int>(standIns.Received("web").size()); }

    /// Lets the network answer what is in flight without any game time passing.
    void Settle() const {
        // Used where nothing is supposed to happen. There is no condition to wait for, so the
        // number of frames is fixed.
        for (int frame = 0; frame < 20; ++frame) {
            Pump();
        }
    }

    StandIns standIns;
};

TEST_F(Downloads, WaitsEachDelayOfGameTimeBeforeTryingAgain) {
    AllowErrors("HTTP Error: 404");
    // A list rather than a single value, so that a second, unwanted answer would show.
    std::vector<WebResult> results;
    DownloadRequest::Send(
        standIns.Url("/nothing/here"),
        [&results](WebResult outcome, const std::optional<std::string>& body, const std::string& error) {
            EXPECT_FALSE(body);
            EXPECT_EQ(error, "404 Not Found");
            results.push_back(outcome);
        },
        true, std::vector<float>{1.0f, 2.0f, 4.0f});
    // The first try may still be on its way when the loop would count it.
    ASSERT_TRUE(RunUntil([&] { return Tries() == 1; }));
    // Each round waits until the latest refusal is logged, as the delay runs only from there, and
    // then looks just before and just after its end. For a delay of 2 seconds there must be no new
    // try at 1.9 and one at 2.1.
    for (const float delay : {1.0f, 2.0f, 4.0f}) {
        const int before = Tries();
        ASSERT_TRUE(RunUntil([&] { return CountLogged("DownloadRequest ") == before; }));
        Wait(delay - 0.1);
        Settle();
        EXPECT_EQ(Tries(), before) << "too early after a wait of " << delay;
        Wait(0.2);
        ASSERT_TRUE(RunUntil([&] { return Tries() == before + 1; })) << delay;
    }
    ASSERT_TRUE(RunUntil([&results] { return !results.empty(); }));
    // Longer than the longest delay, so a fifth try would show. Three delays allow three retries
    // after the first try, four in all.
    Wait(10);
    Settle();
    EXPECT_EQ(Tries(), 4);
    // The caller hears only of the last failure; the refusals before it appear in the log alone.
    EXPECT_EQ(results, std::vector<WebResult>{WebResult::ProtocolError});
    EXPECT_EQ(CountLogged("DownloadRequest " + standIns.Url("/nothing/here") + ":  HTTP Error: 404 Not Found"), 4);
}

TEST_F(Downloads, WithoutRetriesOneTryAndOneAnswer) {
    AllowErrors("HTTP Error");
    int answers = 0;
    DownloadRequest::Send(
        standIns.Url("/nothing/here"), [&answers](WebResult, const auto&, const auto&) { ++answers; }, false,
        std::vector<float>{1.0f});
    ASSERT_TRUE(RunUntil([&answers] { return answers == 1; }));
    // Well past the delay of 1 second that was passed in, which must have no effect while retries
    // are turned off.
    Wait(3);
    Settle();
    EXPECT_EQ(Tries(), 1);
    EXPECT_EQ(answers, 1);
}

TEST_F(Downloads, RetriesAtOnceWithoutDelaysUntilTheServerHeals) {
    AllowErrors("HTTP Error: 500");
    // With "always" the fault stays until "heal" is sent, unlike the plain form, which is used up
    // by one request.
    standIns.Command("fail /internet 500 always");
    std::optional<std::string> body;
    DownloadRequest::Send(
        standIns.Url("/internet"), [&body](WebResult, const auto& text, const auto&) { body = text; }, true);
    // Only Pump runs here, so three tries without a list of delays show that such retries need no
    // game time. Until the server heals, the caller has received no body.
    ASSERT_TRUE(RunUntil([this] { return Tries() >= 3; }));
    EXPECT_FALSE(body);
    standIns.Command("heal");
    ASSERT_TRUE(RunUntil([&body] { return body.has_value(); }));
    EXPECT_EQ(*body, "You are online.");
}

TEST_F(Downloads, RewritesTheAddressOnceAndKeepsTheQueryOutOfTheLog) {
    AllowErrors("HTTP Error: 503");
    standIns.Command("fail /internet 503");
    int rewrites = 0;
    const std::string signedUrl = standIns.Url("/internet?signature=very-secret");
    std::optional<std::string> body;
    DownloadRequest::Send(
        "private/file.json", [&body](WebResult, const auto& text, const auto&) { body = text; }, true,
        std::vector<float>{0.5f},
        [&](const std::string& url, const DownloadRequest::Continuation& continuation) {
            EXPECT_EQ(url, "private/file.json");
            ++rewrites;
            continuation(signedUrl);
        });
    ASSERT_TRUE(RunUntil([this] { return Tries() == 1; }));
    // The refusal must be back before the retry's delay starts to run.
    ASSERT_TRUE(RunUntil([this] { return Logged("HTTP Error: 503"); }));
    Wait(0.6);
    ASSERT_TRUE(RunUntil([&body] { return body.has_value(); }));
    // Two calls reach the server but only one rewrite takes place, so the retry reuses the
    // rewritten address instead of asking for a new one.
    EXPECT_EQ(rewrites, 1);
    EXPECT_EQ(CountLogged("DownloadRequest: url changed from private/file.json to " + standIns.Url("/internet")), 1);
    // The query carries the signature that opens the file, so the log may show the address only up
    // to the question mark.
    EXPECT_FALSE(Logged("very-secret"));
    const auto calls = standIns.Received("web");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].at("path"), "/internet");
}

TEST_F(Downloads, ATypedDownloadFailsAsADataErrorWithTheReason) {
    struct Case {
        std::string fault;
        std::string error;
    };
    AllowErrors();
    // The second column is only the beginning of the expected error, and an empty one accepts
    // whatever text comes. The 'null' body is readable JSON but yields no record, so it fails like
    // a broken one.
    const std::vector<Case> cases = {
        {"reply /internet 200 ''", ""},
        {"fail /internet 404", "404 Not Found"},
        {"reply /internet 200 '{\"name\": '", " "},
        {"reply /internet 200 'null'", ""},
    };
    for (const Case& test : cases) {
        standIns.Command(test.fault);
        std::vector<std::pair<WebResult, std::string>> answers;
        JsonDownloadRequest<Planning>::Send(
            standIns.Url("/internet"),
            [&answers](WebResult outcome, const std::shared_ptr<Planning>& value, const std::string& error) {
                EXPECT_EQ(value, nullptr);
                answers.emplace_back(outcome, error);
            },
            false);
        ASSERT_TRUE(RunUntil([&answers] { return !answers.empty(); })) << test.fault;
        Settle();
        ASSERT_EQ(answers.size(), 1u) << test.fault;
        // The 404 is a data error here too, although the untyped download reports it as a protocol
        // error. Callers of typed requests have to read the text to tell the two apart.
        EXPECT_EQ(answers[0].first, WebResult::DataProcessingError) << test.fault;
        EXPECT_TRUE(answers[0].second.starts_with(test.error)) << test.fault << ": " << answers[0].second;
    }
}

TEST_F(Downloads, AHandlerThatThrowsOnAGoodValueIsToldOfItsFailure) {
    AllowErrors("planning refused");
    standIns.Command("reply /internet 200 '{\"name\":\"Spring\",\"stages\":[3,5]}'");
    std::vector<WebResult> outcomes;
    // The handler is called twice: first with Success and the record, and, after it throws, again
    // with a null record and the exception's text behind a space. A handler must therefore cope
    // with a second call.
    JsonDownloadRequest<Planning>::Send(
        standIns.Url("/internet"),
        [&outcomes](WebResult outcome, const std::shared_ptr<Planning>& value, const std::string& error) {
            outcomes.push_back(outcome);
            if (value != nullptr) {
                EXPECT_EQ(value->stages, (std::vector<int>{3, 5}));
                throw std::runtime_error("planning refused");
            }
            EXPECT_EQ(error, " planning refused");
        },
        false);
    ASSERT_TRUE(RunUntil([&outcomes] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<WebResult>{WebResult::Success, WebResult::DataProcessingError}));
}

TEST_F(Downloads, ReadsAnXmlDocumentIntoARecord) {
    // The name is read from an attribute and the stages from nested elements, one <int> for each
    // number.
    standIns.Command(
        "reply /internet 200 '<Planning name=\"Spring\"><stages><int>3</int><int>5</int></stages></Planning>'");
    std::shared_ptr<Planning> planning;
    XmlDownloadRequest<Planning>::Send(
        standIns.Url("/internet"),
        [&planning](WebResult outcome, const std::shared_ptr<Planning>& value, const std::string&) {
            EXPECT_EQ(outcome, WebResult::Success);
            planning = value;
        },
        false);
    ASSERT_TRUE(RunUntil([&planning] { return planning != nullptr; }));
    EXPECT_EQ(planning->name, "Spring");
    EXPECT_EQ(planning->stages, (std::vector<int>{3, 5}));
}

}  // namespace
}  // namespace Testing
