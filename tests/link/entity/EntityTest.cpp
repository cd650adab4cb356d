/*
 * Runs a server entity and its clients in one process, over the local network, to check who is let
 * in and what gets through. A test adjusts the configuration, calls Listen, and then lets clients
 * in with Join, which reports a refusal as null. Frames that reach the server are gathered in one
 * list, and both sides write to one logger, so log counts cover server and clients together.
 */
#include <gmock/gmock.h>

#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "link/encryption/AES256AuthEncryptor.h"
#include "link/entity/LiteNetClient.h"
#include "link/entity/LiteNetServer.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel::LiteNetNetworking {
namespace {

using Engine::AsBytes;
using Engine::Ref;
using testing::ElementsAre;

class EntityLogger : public Engine::Owner, public Engine::INetLogger {
public:
    // Drops the level and the arguments, so the log holds the bare text with its placeholders
    // unfilled.
    void WriteNet(Engine::NetLogLevel, const std::string& text, const std::vector<std::string>&) override {
        Engine::Log::Info(text);
    }
};

class Entity : public Testing::BaseFixture {
protected:
    Entity() {
        server = Engine::GameObject::Create("Server")->AddComponent<LiteNetServer>();
        server->SetNetLogger(&logger);
        server->OnReceive.Subscribe(nullptr, [this](const UdpPeerPtr&, Engine::DataReader& reader) {
            // Stored before the throw, so a message whose handler fails still shows up in the
            // list. The text includes the type byte.
            received.push_back(Engine::ToText(reader.Remaining()));
            if (received.back() == "!") {
                throw std::runtime_error("a faulty handler");
            }
        });
        serverConfig->AcceptIncomingConnexionRequests = true;
    }

    static bool RunUntil(const std::function<bool()>& condition) {
        return Testing::Eventually(condition, [] { Engine::FrameLoop::Step(); });
    }

    // The configuration is handed over here, so a later change to serverConfig needs another
    // Listen, which also renews the port.
    void Listen() {
        server->ConfigureEntity(*serverConfig);
        port = server->StartServer();
    }

    /// A new client that was let in; null when it was refused.
    Ref<LiteNetClient> Join(const std::string& code) {
        const auto client = Engine::GameObject::Create("Client")->AddComponent<LiteNetClient>();
        client->SetNetLogger(&logger);
        // The handlers below write to a local variable of Join, so they are subscribed under an
        // owner that ends with it too.
        const Engine::Owner listening;
        std::optional<bool> accepted;
        client->OnConnectedPeer.Subscribe(&listening,
                                          [&](auto&, const ConnectionCode& used) { accepted = used == code; });
        client->OnDisconnectedPeer.Subscribe(&listening, [&](auto&, auto&) { accepted = false; });
        client->ConfigureEntity(*clientConfig);
        client->Connect("127.0.0.1", port, code);
        EXPECT_FALSE(client->Send('x')) << "still connecting";
        EXPECT_TRUE(RunUntil([&] { return accepted.has_value(); }));
        Engine::FrameLoop::Step();
        // A wait that ran out has set nothing and counts as a refusal.
        return accepted.value_or(false) ? client : nullptr;
    }

    Engine::SettingOverride patience{"link.timeout_ms", "60000"};
    EntityLogger logger;
    Ref<LiteNetServerConfig> serverConfig = Engine::DataAsset::CreateInstance<LiteNetServerConfig>();
    Ref<LiteNetClientConfig> clientConfig = Engine::DataAsset::CreateInstance<LiteNetClientConfig>();
    Ref<LiteNetServer> server;
    int port = 0;
    std::vector<std::string> received;
};

TEST_F(Entity, AOneTimeCodeLetsInOnePeerAndIsNeverLogged) {
    serverConfig->CheckConnectionCodes = true;
    Listen();
    server->SetAutorizedConnectionCode("secret-1", true);
    server->AddAutorizedConnectionCode("secret-2", true);
    server->ClearAutorizedConnectionCode("secret-2");

    EXPECT_FALSE(Join("secret-2"));
    EXPECT_TRUE(Join("secret-1"));
    EXPECT_FALSE(Join("secret-1"));
    // One for "secret-2", which was cleared before use, and one for the second try with
    // "secret-1", which the first had used up.
    EXPECT_EQ(CountLogged("rejected, wrong Connexion code."), 2);
    EXPECT_TRUE(Logged("[LiteNetEntity].RegisterCode ****"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(Entity, RequestControlsAndTheConfigurationScreenRequests) {
    // Works together with the code control registered below, and both must agree. The refused
    // "other" takes up no place, so two clients still fit before "third" is turned away.
    serverConfig->ConnexionRequestControl = {Engine::Create<ClientNumberRequestControl>(2)};
    Listen();
    const auto control = Engine::Create<AuthorizedCodeRequestControl>("secret");
    server->RegisterRequestControl(*control);
    EXPECT_FALSE(Join("other"));
    EXPECT_TRUE(Join("secret"));
    server->UnregisterRequestControl(*control);
    EXPECT_TRUE(Join("other"));
    EXPECT_FALSE(Join("third"));
    EXPECT_EQ(server->ConnectedPeers().size(), 2u);
    EXPECT_FALSE(Logged("secret"));

    serverConfig->AcceptIncomingConnexionRequests = false;
    Listen();
    EXPECT_FALSE(Join("other"));
    EXPECT_TRUE(Logged("Entity don't accept incoming connexions."));
}

TEST_F(Entity, FramesAreATypeByteAndAPayloadAndAFaultyHandlerStopsNothing) {
    Listen();
    const auto client = Join("any");
    const std::string text = "hi";
    EXPECT_TRUE(client->Send('!'));
    EXPECT_TRUE(client->Send('a', AsBytes("12345")));
    EXPECT_TRUE(client->Send('b', AsBytes("12345"), 1, 2));
    // Two bytes from offset 4 would end at 6, past the five there are, so nothing is sent and only
    // five frames arrive.
    EXPECT_FALSE(client->Send('c', AsBytes("12345"), 4, 2));
    EXPECT_TRUE(client->Send('d', &text));
    EXPECT_TRUE(client->Send<std::string>('e', nullptr));
    ASSERT_TRUE(RunUntil([this] { return received.size() == 5; }));
    // The string travels as a four-byte length, lowest byte first, and its text: 1 + 4 + 2 = 7
    // bytes with the type. The size is spelled out because the literal contains zero bytes, which
    // would otherwise end it.
    EXPECT_THAT(received, ElementsAre("!", "a12345", "b23", std::string("d\2\0\0\0hi", 7), "e"));
    EXPECT_TRUE(Logged("OnNetworkReceive throw an Exception: a faulty handler"));
}

TEST_F(Entity, OnlyAuthenticMessagesPassAnEncryptorAndAFailedEncryptionIsReported) {
    Listen();
    const auto client = Join("any");
    const UdpPeerPtr toServer = client->ConnectedPeers().at(0);
    // Swaps the client's keys while the server keeps its own, 32 bytes of 1 and 32 of 2. Only a
    // call with (32, 2) matches.
    const auto useKeys = [&](std::size_t size, std::uint8_t authentication) {
        client->UnregisterEncryptorForPeer(toServer);
        client->RegisterEncryptorForPeer(
            toServer, std::make_shared<AES256AuthEncryptor>(Engine::Bytes(size, 1), Engine::Bytes(32, authentication)));
    };
    server->RegisterEncryptorForPeer(server->ConnectedPeers().at(0),
                                     std::make_shared<AES256AuthEncryptor>(Engine::Bytes(32, 1), Engine::Bytes(32, 2)));

    client->Send('a', AsBytes("clear"));
    useKeys(32, 3);
    client->Send('b', AsBytes("forged"));
    useKeys(5, 2);
    // A key of five bytes cannot encrypt, so Send reports failure and nothing goes out.
    EXPECT_FALSE(client->Send('c'));
    useKeys(32, 2);
    client->Send('d', AsBytes("sealed"));

    ASSERT_TRUE(RunUntil([this] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre("dsealed"));
    // The unencrypted frame and the one with the wrong authentication key; the failed send never
    // reached the server.
    EXPECT_EQ(CountLogged("received or failed to decrypt incoming datas"), 2);
    EXPECT_TRUE(Logged("[LiteNetEntity].Register AES256AuthEncryptor For 127.0.0.1:"));
}

TEST_F(Entity, ConfiguringAgainEndsTheRunningConnection) {
    Listen();
    const auto client = Join("any");
    client->ConfigureEntity(*clientConfig);
    // True at once on the client, with no frame run, while the server has to be pumped until it
    // notices.
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(RunUntil([this] { return server->ConnectedPeers().empty(); }));
}

TEST_F(Entity, AHandlerMayReconnectAClientThatWouldStopItself) {
    Listen();
    const auto client = Join("any");
    // Reconfigures and reconnects from inside the event, so the entity must not finish its own
    // stop afterwards and tear down the new connection.
    client->OnDisconnectedPeer.Subscribe(nullptr, [&](auto&, auto&) {
        client->ConfigureEntity(*clientConfig);
        client->Connect("127.0.0.1", port, "again");
    });
    server->ConnectedPeers().at(0)->Disconnect();
    // Client and server each log a connection through the shared logger, so two connections make 2
    // * 2 = 4 lines.
    EXPECT_TRUE(RunUntil([this] { return CountLogged("OnPeerConnected") == 4; }));
    EXPECT_TRUE(client->IsConnected());
}

}  // namespace
}  // namespace Quorvel::LiteNetNetworking
