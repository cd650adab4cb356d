/*
 * Requests a stage server through the facade and checks how the matchmaking object turns the
 * answer into a connection or a failure. The fixture plugs in a connector that only records its
 * arguments, so a test reads recorded connections, failures and a success count instead of opening
 * a channel. Two of the signed-in tests cancel right after starting. Another leaves the facade out
 * and feeds hand-made answers straight to the success handler. Tests through the facade must sign
 * in first, then start, then wait in real time for an outcome.
 */
#include <gtest/gtest.h>

#include "game/stage/matchmaking/StageMatchmaking.h"
#include "online/backend/BackendSession.h"
#include "tests/game/boards/BoardsFixture.h"

namespace Quorvel {
namespace {

// One entry per connector call. Ports and names are parallel lists: the name at an index belongs
// to the port at the same index.
struct Connection {
    std::string ticket;
    std::string address;
    std::vector<int> ports;
    std::vector<std::string> names;
};

class Matchmaking : public Testing::BoardsFixture {
protected:
    // The connector is set before the request starts, so an answer finds it in place. The facade
    // gets a plain pointer while the fixture keeps ownership.
    void Start(Engine::Edition edition, const std::string& sku) {
        matchmaking = std::make_unique<StageMatchmaking>(edition);
        matchmaking->SetConnector([this](const std::string& ticket, const std::string& address,
                                         const std::vector<int>& ports, const std::vector<std::string>& names) {
            connections.push_back({ticket, address, ports, names});
        });
        facade->SetMulti(matchmaking.get());
        facade->StartMatchmaking(
            sku, [this](const Backend::PlayFabError& error) { failures.push_back(error); }, [this] { ++successes; });
    }

    std::unique_ptr<StageMatchmaking> matchmaking;
    std::vector<Connection> connections;
    std::vector<Backend::PlayFabError> failures;
    int successes = 0;
};

TEST_F(Matchmaking, TheNamedServerIsConnectedWithTheSessionTicket) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    Start(Engine::Edition::ZR2025, "Fr");
    // Waiting for either outcome lets a refused request fail at the next assertion instead of
    // using up the whole wait.
    ASSERT_TRUE(WaitUntilReal([&] { return !connections.empty() || !failures.empty(); }));
    ASSERT_EQ(connections.size(), 1U);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(connections[0].address, "127.0.0.1");
    EXPECT_EQ(connections[0].ticket, Backend::BackendSession::Shared()->ClientSessionTicket);
    EXPECT_EQ(connections[0].ports.size(), connections[0].names.size());
    EXPECT_EQ(matchmaking->PlayfabId(), facade->PlayfabID());
    EXPECT_EQ(standIns.Received("backend.function").back().at("name"), "RequestMultiplayer");
    // In this edition the sku goes out unchanged as the server type, unlike the 2024 edition,
    // where it is translated.
    EXPECT_NE(standIns.Received("backend.function").back().at("parameter").find(R"("ServerType":"Fr")"),
              std::string::npos);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find(connections[0].ticket), std::string::npos) << line;
    }
}

TEST_F(Matchmaking, ACancelledRequestEndsInOneCancellationAndNoConnection) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    Start(Engine::Edition::ZR2025, "Base");
    matchmaking->CancelMatchmaking();
    ASSERT_TRUE(WaitUntilReal([&] { return !failures.empty(); }));
    // The extra frames give a late answer the chance to add a second failure or a connection,
    // which the checks below would catch.
    Step(5);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(static_cast<int>(failures[0].Error), 16000);
    EXPECT_EQ(failures[0].ErrorMessage, "Operation cancelled");
    EXPECT_TRUE(connections.empty());
    EXPECT_EQ(successes, 0);

    // A backend error after cancelling is a cancellation too.
    failures.clear();
    // Calls the handler directly with another code, 1123. The object still counts as cancelled, so
    // the caller sees 16000 and not the backend's code.
    matchmaking->OnFailure(MakeFacadeError(static_cast<Backend::PlayFabErrorCode>(1123), "Busy"));
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(static_cast<int>(failures[0].Error), 16000);
}

TEST_F(Matchmaking, AnswersWithoutAUsableServerFailWithTheirReason) {
    StageMatchmaking checker(Engine::Edition::ZR2025);
    std::vector<std::string> messages;
    // Every failure in this test, including the one from the throwing connector, must carry code
    // 1039, so only the message tells the reasons apart.
    checker.Failure = [&](const Backend::PlayFabError& error) {
        EXPECT_EQ(static_cast<int>(error.Error), 1039);
        messages.push_back(error.ErrorMessage);
    };
    bool succeeded = false;
    checker.SuccessRequestMultiplayer = [&] { succeeded = true; };
    const auto answer = [](std::optional<std::string> address, std::optional<std::string> id,
                           std::optional<std::vector<Backend::Port>> ports) {
        auto made = std::make_shared<PlayfabOnline::RequestMultiplayerResponse>();
        made->Server.emplace();
        made->Server->IPV4Address = std::move(address);
        made->Server->ServerId = std::move(id);
        made->Server->Ports = std::move(ports);
        return made;
    };
    checker.OnSuccess(nullptr);
    checker.OnSuccess(std::make_shared<PlayfabOnline::RequestMultiplayerResponse>());
    // From here each answer spoils one field and keeps the other two valid, so each message can
    // come only from its own check: address, then id, then ports.
    checker.OnSuccess(answer("", "s1", std::vector<Backend::Port>{{"LiteNetReliable", 1, "UDP"}}));
    checker.OnSuccess(answer("127.0.0.1", std::nullopt, std::vector<Backend::Port>{{"LiteNetReliable", 1, "UDP"}}));
    checker.OnSuccess(answer("127.0.0.1", "s1", std::vector<Backend::Port>{}));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Null response", "Null server", "Null or empty Server connexion IPV4Address",
                                        "Null server ID", "Null or empty Server connexion ports"}));
    EXPECT_FALSE(succeeded);

    // Connecting that throws is a failure after the success.
    ExpectError("ConnectToServer failed");
    checker.SetConnector([](const std::string&, const std::string&, const std::vector<int>&,
                            const std::vector<std::string>&) { throw std::runtime_error("no route"); });
    messages.clear();
    checker.OnSuccess(answer("127.0.0.1", "s1", std::vector<Backend::Port>{{"LiteNetReliable", 1, "UDP"}}));
    // Success is reported before the connector runs, so one answer can raise both callbacks, and a
    // caller must accept a failure after a success.
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(messages, std::vector<std::string>{"ConnectToServer Exception: no route"});
}

TEST_F(Matchmaking, The2024LineSendsItsSkuNameAndReportsCancellationAsUnknown) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2024));
    Start(Engine::Edition::ZR2024, "1");
    matchmaking->CancelMatchmaking();
    ASSERT_TRUE(WaitUntilReal([&] { return !failures.empty(); }));
    // The message is the same as in the 2025 edition, but the code is 1039 instead of 16000.
    EXPECT_EQ(static_cast<int>(failures[0].Error), 1039);
    EXPECT_EQ(failures[0].ErrorMessage, "Operation cancelled");
    // Sku "1" is sent as "Fr". The request reaches the backend although it was cancelled:
    // cancelling changes the reported outcome and does not withdraw the call.
    EXPECT_NE(standIns.Received("backend.function").back().at("parameter").find(R"("ServerType":"Fr")"),
              std::string::npos);
}

}  // namespace
}  // namespace Quorvel
