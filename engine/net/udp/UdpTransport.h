#pragma once

#include <enet/enet.h>

#include <list>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/net/udp/RoundTrip.h"
#include "engine/net/udp/SendReserve.h"
#include "engine/net/udp/UdpEventQueue.h"
#include "engine/net/udp/UdpOutbox.h"
#include "engine/net/udp/UdpPeer.h"

namespace Engine {

/// What stands behind a running UdpHost: the ENet host, the thread that services it and the handshake. Private to
/// this folder; every public operation is safe from any thread.
///
/// ENet's own connect carries four bytes and cannot be refused, so channel 0 carries a handshake of ours: the client
/// sends its key, the server accepts or rejects, and either side may leave a last word before it closes. Messages
/// travel untouched on one channel for each delivery method.
///
/// Messages do not wait for the lock: they go through an outbox, which the sender empties itself when the lock is free
/// (a loaded machine can take milliseconds to wake the host's thread) and the host's thread otherwise empties as soon
/// as it is woken, so that a sender never waits while the thread services its events. On the sender's thread the
/// library allocates from a reserve that the host's thread fills (`SendReserve`).
class UdpTransport : public std::enable_shared_from_this<UdpTransport> {
public:
    /// Throws SocketException when the port cannot be opened.
    UdpTransport(int port, const UdpOptions& options);
    ~UdpTransport();

    void Start();
    void Close();

    int LocalPort() const { return m_LocalPort; }
    UdpEventQueue& Events() { return m_Events; }
    UdpPeerPtr FirstPeer();
    std::vector<UdpPeerPtr> Peers(std::initializer_list<PeerState> states);

    UdpPeerPtr Connect(const EndPoint& endPoint, std::string_view key);
    bool Accept(UdpPeer& peer);
    void Reject(UdpPeer& peer, std::span<const std::uint8_t> data);
    void Disconnect(UdpPeer& peer, std::span<const std::uint8_t> data);
    bool Send(UdpPeer& peer, std::span<const std::uint8_t> message, DeliveryMethod method);
    bool SendUnconnected(const EndPoint& endPoint, std::span<const std::uint8_t> message, bool broadcast);

private:
    using Clock = std::chrono::steady_clock;

    enum class Control : std::uint8_t { Request = 1, Accept, Reject, Goodbye };

    struct Connection {
        UdpPeerPtr Peer;
        ENetPeer* Native = nullptr;
        std::string Key;                       // of an outgoing request
        bool Requested = false;                // an incoming request was handed to the listener
        bool Announced = false;                // the listener knows the peer, and is owed its disconnect
        std::optional<DisconnectInfo> Ending;  // why it closes, once that is known
        Clock::time_point LastHeard = Clock::now();
        Clock::time_point LastLatency = Clock::now();
        std::uint32_t LastReceiveTime = 0;
        RoundTrip Estimate;  // the library's, without its rounding
    };

    static int Intercept(ENetHost* host, ENetEvent* event);
    /// Feeds the round trips that a datagram's acknowledgements will give the library to the connections' estimates.
    static void NoteAcknowledgements(ENetHost& host, std::span<const std::uint8_t> datagram);
    static void OnPacketFreed(ENetPacket* packet);

    void Run();
    /// Hands the outbox to the library on the sender's thread if the host's thread is not using it.
    void SendAtOnce();

    // These need m_Mutex.
    /// Hands what the outbox holds to the library, and flushes it. From the reserve, only as many messages as it can
    /// still serve, each checked before it is taken; the rest wait for the host's thread.
    void SendOutbox(bool fromReserve = false);
    void Service();
    /// Gives the library the connections' estimates of the round trip, from which it sets the next resend times.
    void CorrectRoundTrips();
    void ReportSocketError(SocketError error);
    void HandleConnect(ENetPeer& native);
    void HandleControl(Connection& connection, std::span<const std::uint8_t> message);
    void HandleMessage(Connection& connection, std::span<const std::uint8_t> message, DeliveryMethod method);
    /// Whether a received message of that size may wait for the poll; if not, queues the error line in its place.
    bool HasRoomFor(std::size_t bytes);
    void Watch();
    /// How long until the library resends a reliable message that is not acknowledged by then.
    int MillisecondsToResend() const;
    Connection& Add(ENetPeer& native, PeerState state);
    Connection* Find(const UdpPeer& peer, PeerState state);
    void Establish(Connection& connection);
    void SendControl(Connection& connection, Control type, std::span<const std::uint8_t> data);
    void Remove(Connection& connection, DisconnectCause cause);

    const UdpOptions m_Options;
    UdpEventQueue m_Events;
    int m_LocalPort = 0;
    int m_WakeUp = -1;    // an eventfd that ends the thread
    int m_Outgoing = -1;  // an eventfd that says the outbox holds messages
    std::thread m_Thread;
    UdpOutbox m_Outbox;

    std::mutex m_Mutex;
    ENetHost* m_Host = nullptr;
    SendReserve m_Reserve;
    std::list<Connection> m_Connections;
    int m_NextPeerId = 0;
    SocketError m_LastError = SocketError::Success;
};

}  // namespace Engine
