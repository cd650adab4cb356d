/*
 * Runs two real hosts, a server and a client, against each other on loopback, directly or through
 * a relay that loses, swaps or holds back datagrams. Each host has a thread of its own that sends,
 * acknowledges and queues, while the listener's callbacks run only inside Poll, on the test's
 * thread. The tests therefore read Events and Messages without a lock, and can tell what the
 * host's thread did from what a poll delivered. Options are set before Connect starts the client.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <array>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/log/Log.h"
#include "engine/core/text/Bytes.h"
#include "engine/net/udp/UdpHost.h"
#include "tests/support/net/HeldThread.h"
#include "tests/support/net/LossyRelay.h"
#include "tests/support/standins/StandIns.h"

namespace Engine {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;

constexpr DeliveryMethod c_Reliable = DeliveryMethod::ReliableOrdered;

/// A host that writes down its events and lets in the key "open".
struct UdpSide : UdpListener {
    void OnPeerConnected(const UdpPeerPtr& peer) override {
        Peer = peer;
        Events.push_back("connected");
    }
    // The reason and the bytes that came with it become one string, such as
    // "ConnectionRejected:no", so a test can compare both at once.
    void OnPeerDisconnected(const UdpPeerPtr&, DisconnectInfo& info) override {
        Events.push_back(ToString(info.Reason) + ToText(info.AdditionalData.Remaining()));
    }
    void OnNetworkReceive(const UdpPeerPtr&, DataReader& reader, DeliveryMethod) override {
        Messages.push_back(ToText(reader.Remaining()));
        // Destroys the host from inside its own Poll, so Host is null from here on and has to be
        // checked before use.
        if (Messages.back() == "stop") {
            Host.reset();
        }
    }
    void OnNetworkReceiveUnconnected(const EndPoint&, DataReader& reader, bool) override {
        Events.push_back("unconnected " + ToText(reader.Remaining()));
    }
    void OnConnectionRequest(ConnectionRequest& request) override {
        if (request.Data().PeekText() == "open") {
            request.Accept();
        }
        // This also runs after Accept. The first answer has to stand, or no client with the key
        // "open" would ever connect.
        request.Reject(AsBytes(":no"));
    }

    // The long timeout keeps a slow machine from ending a connection in tests that are not about
    // timeouts.
    std::unique_ptr<UdpHost> Host =
        std::make_unique<UdpHost>(*this, UdpOptions{.DisconnectTimeout = milliseconds(60000)});
    UdpPeerPtr Peer;
    std::vector<std::string> Events;
    std::vector<std::string> Messages;
};

/// A relay that forwards only when it is asked to, so that what a host has sent can be looked for at a given moment.
class HandRelay {
public:
    explicit HandRelay(int serverPort) : m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        m_Server.sin_family = AF_INET;
        m_Server.sin_port = htons(static_cast<std::uint16_t>(serverPort));
        m_Server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockaddr_in own = m_Server;
        // Port 0 lets the system choose a free port, which getsockname then reads back for Port().
        own.sin_port = 0;
        socklen_t length = sizeof own;
        if (bind(m_Socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&own), &length) != 0) {
            throw std::runtime_error("Cannot open the relay's socket");
        }
        m_Port = ntohs(own.sin_port);
    }
    ~HandRelay() { close(m_Socket); }
    HandRelay(const HandRelay&) = delete;
    HandRelay& operator=(const HandRelay&) = delete;

    int Port() const { return m_Port; }

    /// Forwards what waits, both ways, without waiting; whether the client's datagrams among it hold the text.
    bool Forward(std::string_view text = {}) {
        bool found = false;
        std::array<std::uint8_t, 65536> datagram{};
        sockaddr_in from{};
        socklen_t length = sizeof from;
        // MSG_DONTWAIT makes recvfrom return -1 once nothing waits, which ends the loop. The call
        // overwrites length, so it is set anew before each round.
        for (ssize_t size = 0; (size = recvfrom(m_Socket, datagram.data(), datagram.size(), MSG_DONTWAIT,
                                                reinterpret_cast<sockaddr*>(&from), &length)) >= 0;
             length = sizeof from) {
            // The sender's port alone tells the direction. Whoever is not the server is taken for
            // the client and remembered as the target of replies, so the relay serves one client
            // at a time, and the client has to speak first.
            const bool fromServer = from.sin_port == m_Server.sin_port;
            if (!fromServer) {
                m_Client = from;
                // The library sends a message's bytes as they are.
                const std::string_view bytes(reinterpret_cast<const char*>(datagram.data()),
                                             static_cast<std::size_t>(size));
                found = found || (!text.empty() && bytes.find(text) != std::string_view::npos);
            }
            const sockaddr_in& to = fromServer ? m_Client : m_Server;
            sendto(m_Socket, datagram.data(), static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&to),
                   sizeof to);
        }
        return found;
    }

private:
    int m_Socket;
    int m_Port = 0;
    sockaddr_in m_Server{};
    sockaddr_in m_Client{};
};

class Udp : public testing::Test {
protected:
    void SetUp() override {
        server.Host->Options().UnconnectedMessagesEnabled = true;
        ASSERT_TRUE(server.Host->Start());
    }

    // Polls both hosts between checks of the condition, so the callbacks of both sides run here. A
    // host that was destroyed in a callback is skipped.
    bool PollUntil(const std::function<bool()>& condition) {
        return Testing::Eventually(condition, [this] {
            for (UdpSide* side : {&server, &client}) {
                if (side->Host) {
                    side->Host->Poll();
                }
            }
        });
    }

    void Connect(int port, std::string_view key = "open") {
        client.Host->Start();
        client.Host->Connect(EndPoint::Resolve("127.0.0.1", port), key);
        // A refused or failed request leaves client.Peer null and ends the wait with its one
        // event. A connected client also waits for the server's side, so that server.Peer can be
        // used afterwards. A failed assertion leaves only this function, which is why tests check
        // client.Peer themselves.
        ASSERT_TRUE(PollUntil([this] { return !client.Events.empty() && (!client.Peer || server.Peer); }));
    }

    UdpSide server;
    UdpSide client;
};

TEST_F(Udp, ARefusalCarriesItsBytesAndIsNoConnectionForTheServer) {
    Connect(server.Host->LocalPort(), "wrong");
    EXPECT_THAT(client.Events, ElementsAre("ConnectionRejected:no"));
    EXPECT_THAT(server.Events, ElementsAre());
    EXPECT_EQ(client.Host->FirstPeer(), nullptr);
}

TEST_F(Udp, EverythingArrivesInOrderOverABadNetworkAndBeforeTheGoodbye) {
    const Testing::LossyRelay relay(server.Host->LocalPort(), 0.05, 0.05);
    Connect(relay.Port());
    std::vector<std::string> sent;
    for (int i = 0; i < 150; ++i) {
        // The messages 0, 50 and 100 have 70000 bytes, the others 4099, so both sizes have to be
        // split over several datagrams. Each is filled with its own number, which makes a wrong
        // order visible.
        sent.emplace_back(i % 50 == 0 ? 70000 : 4099, static_cast<char>(i));
        ASSERT_TRUE(server.Peer->Send(AsBytes(sent.back()), c_Reliable));
    }
    // The goodbye is asked for while messages are still queued. They must all arrive before it,
    // yet nothing new is taken from this moment on.
    server.Peer->Disconnect(AsBytes(":bye"));
    EXPECT_FALSE(server.Peer->Send(AsBytes("late"), c_Reliable));

    ASSERT_TRUE(PollUntil([this] { return client.Events.size() == 2; }));
    EXPECT_THAT(client.Events.back(), testing::EndsWith(":bye"));
    // Compared as a bool, so a failure does not print hundreds of thousands of bytes.
    EXPECT_TRUE(client.Messages == sent);
    // Without a lost and a swapped datagram the test would have passed on a good network and shown
    // nothing.
    EXPECT_GT(relay.Lost(), 0);
    EXPECT_GT(relay.Swapped(), 0);
}

TEST_F(Udp, ASilentPeerTimesOutOnceAndItsQueueIsBounded) {
    Testing::LossyRelay relay(server.Host->LocalPort(), 0.0, 0.0);
    client.Host->Options() = {.DisconnectTimeout = milliseconds(3000), .MaxQueuedBytes = 100000};
    Connect(relay.Port());
    ASSERT_TRUE(client.Peer);
    relay.Cut();

    const Bytes block(4000);
    int accepted = 0;
    for (int i = 0; i < 1000; ++i) {
        accepted += client.Peer->Send(block, c_Reliable);
    }
    // With the relay cut nothing is acknowledged, so the queue only grows: 25 blocks of 4000 bytes
    // reach the cap of 100000, and a 26th would pass it.
    EXPECT_LE(accepted, 25);
    ASSERT_TRUE(PollUntil([this] { return client.Events.size() > 1; }));
    // One more poll, to catch a second disconnect event if there were one.
    client.Host->Poll();
    EXPECT_THAT(client.Events, ElementsAre("connected", "Timeout"));
    EXPECT_EQ(client.Peer->QueuedBytes(), 0u);
}

TEST_F(Udp, AMessagePastTheCapIsDroppedWholeWithAnErrorAndTheNextArrives) {
    std::vector<std::string> errors;
    const Owner watcher;
    Log::OnLine().Subscribe(&watcher, [&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) {
            errors.push_back(line);
        }
    });
    client.Host->Options().MaxMessageSize = 65536;
    Connect(server.Host->LocalPort());
    ASSERT_TRUE(client.Peer);
    // The first size is exactly the cap and passes, the next is one byte over. The last shows that
    // the stream goes on after two dropped messages.
    for (const std::size_t size : {65536, 65537, 900000, 3}) {
        ASSERT_TRUE(server.Peer->Send(Bytes(size, 7), c_Reliable));
    }
    ASSERT_TRUE(PollUntil([this] { return client.Messages.size() == 2; }));
    EXPECT_EQ(client.Messages[0].size(), 65536U);
    EXPECT_EQ(client.Messages[1].size(), 3U);
    EXPECT_THAT(client.Events, ElementsAre("connected"));
    EXPECT_THAT(errors, ElementsAre("A message of 65537 bytes passes the cap of 65536 bytes and is dropped",
                                    "A message of 900000 bytes passes the cap of 65536 bytes and is dropped"));
}

// The client reads nothing while the server sends: what waits for its poll stops at the cap, and reading makes room.
TEST_F(Udp, MessagesThatWaitToBeReadStopAtTheirCapInBytes) {
    std::vector<std::string> errors;
    const Owner watcher;
    Log::OnLine().Subscribe(&watcher, [&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) {
            errors.push_back(line);
        }
    });
    client.Host->Options().MaxReceivedBytes = 100000;
    Connect(server.Host->LocalPort());
    ASSERT_TRUE(client.Peer);
    for (int message = 0; message < 3; ++message) {
        ASSERT_TRUE(server.Peer->Send(Bytes(40000, 7), c_Reliable));
    }
    // Acknowledged by the client's thread, so queued or dropped there, and not yet read.
    ASSERT_TRUE(
        Testing::Eventually([this] { return server.Peer->QueuedBytes() == 0; }, [this] { server.Host->Poll(); }));
    ASSERT_TRUE(server.Peer->Send(AsBytes("end"), c_Reliable));
    ASSERT_TRUE(PollUntil([this] { return !client.Messages.empty() && client.Messages.back() == "end"; }));
    // Two of the blocks and "end". After two blocks 80000 bytes wait, and the third would make
    // 120000, past the cap of 100000. Dropping it must not stop the messages behind it.
    EXPECT_EQ(client.Messages.size(), 3U);
    EXPECT_THAT(errors, ElementsAre("A message of 40000 bytes is dropped: 80000 bytes of messages wait to be read, "
                                    "and the cap is 100000"));
}

TEST_F(Udp, ALostMessageIsResentWhenItIsDueAndNotAtTheHostsNextRound) {
    Testing::LossyRelay relay(server.Host->LocalPort(), 0.0, 0.0);
    // A round every ten minutes can't come within the test, and neither can the timeout.
    client.Host->Options() = {.UpdateTime = milliseconds(600000), .DisconnectTimeout = milliseconds(600000)};
    Connect(relay.Port());
    ASSERT_TRUE(client.Peer);
    // Nothing comes back to wake the client's thread, so only its own timer can send the message again.
    relay.SetLossRate(1.0);
    server.Host.reset();
    const int lostBefore = relay.Lost();

    ASSERT_TRUE(client.Peer->Send(AsBytes("again"), c_Reliable));
    // The send itself accounts for one lost datagram, so reaching four takes resends.
    EXPECT_TRUE(Testing::Eventually([&] { return relay.Lost() >= lostBefore + 4; })) << relay.Lost() - lostBefore;
}

/// Whether a call that takes the transport's lock comes back while the host's thread is held, instead of waiting for
/// that thread: if it waits, the hold is let go.
bool LockIsFree(const UdpHost& host, std::optional<Testing::HeldThread>& held) {
    std::atomic<pid_t> prober = 0;
    std::atomic<bool> done = false;
    // The probe runs on its own thread because FirstPeer may block. It publishes its thread id
    // first, so the wait below can see it stuck in a futex call, which means that the lock is
    // taken.
    std::thread probe([&] {
        prober = gettid();
        static_cast<void>(host.FirstPeer());
        done = true;
    });
    // Nothing else on the way to the lock waits.
    static_cast<void>(Testing::Eventually(
        [&] { return done || (prober != 0 && Testing::HeldThread::BlockingCall(prober) == SYS_futex); }));
    const bool free = done;
    if (!free) {
        // Letting the host's thread go has to come before the join: it holds the lock that the
        // probe waits for, and the join would never return. The caller finds held empty and can
        // try again.
        held.reset();
    }
    probe.join();
    return free;
}

bool IsPolling(pid_t thread) {
    const std::optional<long> call = Testing::HeldThread::BlockingCall(thread);
#ifdef SYS_poll
    if (call == SYS_poll) {
        return true;
    }
#endif
    return call == SYS_ppoll;
}

// A loaded machine can take milliseconds to wake the host's thread, so the sender hands its message on itself. The
// host's thread is held where it sleeps, so that only the sender can have put a message on the wire.
TEST_F(Udp, AMessageIsOnTheWireWhenItsSendReturnsWhileTheHostsThreadSleeps) {
    HandRelay relay(server.Host->LocalPort());
    client.Host->Options() = {.UpdateTime = milliseconds(600000), .DisconnectTimeout = milliseconds(600000)};
    const pid_t hostThread = Testing::HeldThread::StartedBy([this] { client.Host->Start(); });
    client.Host->Connect(EndPoint::Resolve("127.0.0.1", relay.Port()), "open");
    // Connect can't be used here, because this relay moves nothing unless Forward is called within
    // the wait.
    ASSERT_TRUE(PollUntil([&] {
        relay.Forward();
        return client.Peer && server.Peer;
    }));
    for (int message = 0; message < 5; ++message) {
        const std::string text = "message " + std::to_string(message);
        // Lives for one round of the loop. Its end lets the host's thread run again, to take in
        // acknowledgements before the next message.
        std::optional<Testing::HeldThread> held;
        // Asleep in a new wait, the thread has refilled the reserve from which the sender's library allocates. Seen
        // asleep, it may still wake for a resend before the hold, and be held with the lock.
        ASSERT_TRUE(Testing::Eventually([&] {
            relay.Forward();
            if (!IsPolling(hostThread)) {
                return false;
            }
            held.emplace(hostThread);
            return LockIsFree(*client.Host, held);
        }));
        ASSERT_TRUE(client.Peer->Send(AsBytes(text), c_Reliable));
        // Looked for once, without waiting: the datagram has to be in the relay's socket already
        // when Send returns.
        EXPECT_TRUE(relay.Forward(text)) << text;
    }
    ASSERT_TRUE(PollUntil([&] {
        relay.Forward();
        return server.Messages.size() == 5;
    }));
}

TEST_F(Udp, ARequestThatNobodyAnswersFails) {
    Testing::LossyRelay relay(server.Host->LocalPort(), 1.0, 0.0);
    client.Host->Options().DisconnectTimeout = milliseconds(100);
    Connect(relay.Port());
    // Connect's wait ends on this event, as client.Peer stays null.
    EXPECT_THAT(client.Events, ElementsAre("ConnectionFailed"));
}

TEST_F(Udp, EventsWaitForThePollInWhichTheHostMayBeDestroyed) {
    Connect(server.Host->LocalPort());
    for (const char* text : {"first", "stop", "never"}) {
        server.Peer->Send(AsBytes(text), c_Reliable);
    }
    // Nobody polls here. The queue empties because the client's thread acknowledges all three
    // messages, and still no callback has run.
    ASSERT_TRUE(Testing::Eventually([this] { return server.Peer->QueuedBytes() == 0; }));
    EXPECT_THAT(client.Messages, ElementsAre());

    ASSERT_TRUE(PollUntil([this] { return server.Events.size() == 2; }));
    // "stop" destroys the host in its callback, so "never" is not delivered although it had
    // already arrived.
    EXPECT_THAT(client.Messages, ElementsAre("first", "stop"));
    EXPECT_EQ(server.Events.back(), "RemoteConnectionClose");
    // The peer object outlives its host and refuses to send, so a kept pointer stays usable.
    EXPECT_FALSE(client.Peer->Send(AsBytes("gone"), c_Reliable));
}

TEST_F(Udp, UnreliableAndUnconnectedMessagesArriveOnAGoodNetwork) {
    Connect(server.Host->LocalPort());
    const EndPoint address = client.Peer->RemoteEndPoint();
    // The server enabled only plain unconnected messages, so this one, sent with true, must leave
    // no event.
    client.Host->SendUnconnected(address, AsBytes("not enabled"), true);
    client.Host->SendUnconnected(address, AsBytes("hello"));
    client.Peer->Send(AsBytes("a"), DeliveryMethod::Unreliable);
    client.Peer->Send(AsBytes("b"), DeliveryMethod::Sequenced);
    ASSERT_TRUE(PollUntil([this] { return server.Messages.size() == 2; }));
    EXPECT_THAT(server.Events, ElementsAre("connected", "unconnected hello"));
}

TEST_F(Udp, UnusableAddressesAreRefused) {
    // The server already holds this port, and Start reports that by its result instead of
    // throwing.
    EXPECT_FALSE(client.Host->Start(server.Host->LocalPort()));
    EXPECT_THROW(EndPoint::Resolve("", 1), SocketException);
    EXPECT_THROW(EndPoint::Resolve("127.0.0.1", 70000), std::out_of_range);
}

}  // namespace
}  // namespace Engine
