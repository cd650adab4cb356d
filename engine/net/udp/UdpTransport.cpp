/*
 * Runs an ENet host on its own thread and turns what happens there into events for the polling
 * thread. A sender puts its message in the outbox, then sends it itself if m_Mutex is free, or
 * leaves it to the host's thread, which an eventfd wakes. That mutex guards the library, the
 * connections, the reserve and the taking from the outbox. On top of ENet's connection lies a
 * handshake on the control channel: the client sends a Request with its key, and the server
 * answers Accept or Reject.
 */
#include "engine/net/udp/UdpTransport.h"

#include <enet/time.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "engine/core/log/Log.h"
#include "engine/core/threads/ThreadPriority.h"
#include "engine/net/data/DataWriter.h"
#include "engine/net/udp/UdpListener.h"

namespace Engine {
namespace {

constexpr std::uint8_t c_ControlChannel = 0;
constexpr std::uint8_t c_FirstMessageChannel = 1;
// Channel 0 carries the handshake and goodbyes, which leaves channels 1 to 3 for messages, one for
// each delivery method.
constexpr std::size_t c_ChannelCount = 4;
// Bounds what the library will reassemble; the option MaxMessageSize is checked separately, when a
// whole message has arrived.
constexpr std::size_t c_MaxMessageSize = 8 * 1024 * 1024;
constexpr int c_MaxEventsPerService = 64;  // then the other users get their turn at the lock
constexpr std::chrono::seconds c_LatencyPeriod{1};

// No ENet datagram starts with two of these: they would claim a compression that is never switched on.
constexpr std::uint8_t c_UnconnectedMark = 0xFF;
// The two marks and one byte that tells whether the datagram was a broadcast.
constexpr std::size_t c_UnconnectedHeaderSize = 3;

// ENet's intercept callback carries no user pointer.
thread_local UdpTransport* s_ServicedTransport = nullptr;

// ENet numbers its plain unreliable packets and drops late ones, which gives Sequenced. Its flag
// here keeps a message larger than a datagram unreliable too, as the library would otherwise send
// the fragments reliably.
std::uint32_t PacketFlags(DeliveryMethod method) {
    switch (method) {
        case DeliveryMethod::Sequenced:
            return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        case DeliveryMethod::Unreliable:
            return ENET_PACKET_FLAG_UNSEQUENCED;
        default:
            return ENET_PACKET_FLAG_RELIABLE;
    }
}

}  // namespace

UdpTransport::UdpTransport(int port, const UdpOptions& options) : m_Options(options) {
    InitializeUdpLibrary();
    const std::string failure = fmt::format("Cannot open UDP port {}", port);
    if (port < 0 || port > UINT16_MAX) {
        throw SocketException(SocketError::InvalidArgument, failure);
    }
    const ENetAddress address{htonl(options.LoopbackOnly ? INADDR_LOOPBACK : INADDR_ANY),
                              static_cast<std::uint16_t>(port)};
    // The two zeros set no bandwidth limit in either direction.
    m_Host = enet_host_create(&address, options.MaxPeers, c_ChannelCount, 0, 0);
    if (!m_Host) {
        throw SocketException(SocketErrorFromErrno(errno), failure);
    }
    // Keeps a child process from inheriting the socket and holding the port open.
    fcntl(m_Host->socket, F_SETFD, FD_CLOEXEC);
    m_Host->maximumPacketSize = c_MaxMessageSize;
    m_Host->intercept = &Intercept;
    // Read back from the host because port 0 lets the system choose one.
    m_LocalPort = m_Host->address.port;
    // The reserve is created without blocks; it must be filled before the first sender asks
    // CanServeMessage.
    m_Reserve.Refill();

    // Nothing reads this one, so after Close writes to it, it stays readable and the loop cannot
    // miss it. The other is read in each round, often with nothing written, and so must not block.
    m_WakeUp = eventfd(0, EFD_CLOEXEC);
    m_Outgoing = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_WakeUp < 0 || m_Outgoing < 0) {
        // Saved first, since the cleanup calls below may change errno.
        const SocketError error = SocketErrorFromErrno(errno);
        enet_host_destroy(m_Host);
        close(m_WakeUp);
        close(m_Outgoing);
        throw SocketException(error, failure);
    }
}

UdpTransport::~UdpTransport() {
    Close();
    close(m_WakeUp);
    close(m_Outgoing);
}

void UdpTransport::Start() {
    m_Thread = std::thread([this] { Run(); });
}

// May be called again, as the destructor does after an explicit Close: the thread is then no
// longer joinable and m_Host is null.
void UdpTransport::Close() {
    if (m_Thread.joinable()) {
        eventfd_write(m_WakeUp, 1);
        // Joined before the mutex is taken, because the thread needs that mutex to finish its
        // round.
        m_Thread.join();
    }
    const std::lock_guard lock(m_Mutex);
    if (!m_Host) {
        return;
    }
    // Must come before the states change: SendOutbox drops messages whose peer is not Connected.
    SendOutbox();
    for (Connection& connection : m_Connections) {
        connection.Peer->m_State = PeerState::Disconnected;
        enet_peer_disconnect_now(connection.Native, 0);
    }
    enet_host_destroy(m_Host);
    m_Host = nullptr;
    // Cleared after the host is destroyed, since freeing a packet runs OnPacketFreed, which writes
    // to the peer that the connection keeps alive.
    m_Connections.clear();
    m_Events.Clear();
}

UdpPeerPtr UdpTransport::FirstPeer() {
    const std::lock_guard lock(m_Mutex);
    // Add appends to the list, so the first match is the oldest. Incoming peers that were not
    // accepted yet are not announced and are skipped.
    const auto first = std::ranges::find_if(m_Connections, &Connection::Announced);
    return first == m_Connections.end() ? nullptr : first->Peer;
}

std::vector<UdpPeerPtr> UdpTransport::Peers(std::initializer_list<PeerState> states) {
    const std::lock_guard lock(m_Mutex);
    std::vector<UdpPeerPtr> peers;
    for (const Connection& connection : m_Connections) {
        if (connection.Announced && std::ranges::count(states, connection.Peer->State()) > 0) {
            peers.push_back(connection.Peer);
        }
    }
    return peers;
}

UdpPeerPtr UdpTransport::Connect(const EndPoint& endPoint, std::string_view key) {
    const std::lock_guard lock(m_Mutex);
    const ENetAddress address{endPoint.Address, endPoint.Port};
    ENetPeer* native = enet_host_connect(m_Host, &address, c_ChannelCount, 0);
    if (!native) {
        throw SocketException(SocketError::TooManyOpenSockets, "No room for another connection");
    }
    // The key waits in the connection until ENet reports the link as open, when HandleConnect
    // sends it. Announced is set at once, so that a failed attempt also ends in
    // OnPeerDisconnected.
    Connection& connection = Add(*native, PeerState::Outgoing);
    connection.Key = key;
    connection.Announced = true;
    enet_host_flush(m_Host);
    return connection.Peer;
}

bool UdpTransport::Accept(UdpPeer& peer) {
    const std::lock_guard lock(m_Mutex);
    // The state is part of the search, so a second Accept, or one after a Reject or a time-out,
    // finds nothing and returns false.
    Connection* connection = Find(peer, PeerState::Incoming);
    if (!connection) {
        return false;
    }
    // Sent before the state becomes Connected, as only then can Send queue messages for this peer;
    // the acceptance is thus handed to the library first.
    SendControl(*connection, Control::Accept, {});
    Establish(*connection);
    return true;
}

void UdpTransport::Reject(UdpPeer& peer, std::span<const std::uint8_t> data) {
    const std::lock_guard lock(m_Mutex);
    SendOutbox();
    if (Connection* connection = Find(peer, PeerState::Incoming)) {
        peer.m_State = PeerState::ShutdownRequested;
        SendControl(*connection, Control::Reject, data);
        // The later form lets the queued Reject arrive before the connection closes, where an
        // immediate one would discard it.
        enet_peer_disconnect_later(connection->Native, 0);
    }
}

void UdpTransport::Disconnect(UdpPeer& peer, std::span<const std::uint8_t> data) {
    const std::lock_guard lock(m_Mutex);
    // What was sent before the goodbye goes first.
    SendOutbox();
    if (Connection* opening = Find(peer, PeerState::Outgoing)) {
        // Nothing has been agreed with the other side yet, so there is nothing to wait for. ENet
        // raises no event for an immediate disconnect, hence the direct call to Remove.
        enet_peer_disconnect_now(opening->Native, 0);
        Remove(*opening, DisconnectCause::DisconnectPeerCalled);
    } else if (Connection* connection = Find(peer, PeerState::Connected)) {
        peer.m_State = PeerState::ShutdownRequested;
        // Kept for Remove, which runs when ENet reports the end; without it the cause would read
        // as the remote side's.
        connection->Ending = DisconnectInfo{DisconnectCause::DisconnectPeerCalled};
        SendControl(*connection, Control::Goodbye, data);
        enet_peer_disconnect_later(connection->Native, 0);
    }
}

// Checks the state without the lock, so the peer may leave Connected before the message is taken
// out; SendOutbox checks again and gives the bytes back.
bool UdpTransport::Send(UdpPeer& peer, std::span<const std::uint8_t> message, DeliveryMethod method) {
    if (peer.State() != PeerState::Connected) {
        return false;
    }
    // Counted at once, so that a peer that stopped acknowledging fills its queue however fast the sender is.
    const std::size_t queued = peer.m_QueuedBytes.fetch_add(message.size());
    // Compares the count from before this message, so the last one accepted may pass the cap. With
    // a cap of 1000 and 990 queued, 50 bytes are accepted and make 1040; the next message is
    // refused and its bytes subtracted.
    if (queued >= m_Options.MaxQueuedBytes) {
        peer.m_QueuedBytes -= message.size();
        return false;
    }
    // The outbox needs a shared pointer, so that the peer outlives its queued message even if the
    // caller lets go of it.
    const UdpPeerPtr held = peer.shared_from_this();
    if (!m_Outbox.Push(held, message, method)) {
        // Only a burst of messages fills the outbox; such a sender waits while the outbox is emptied.
        const std::lock_guard lock(m_Mutex);
        SendOutbox();
        // Can still fail when other senders have refilled the slots, or when the transport is
        // closed and SendOutbox takes nothing.
        if (!m_Outbox.Push(held, message, method)) {
            peer.m_QueuedBytes -= message.size();
            return false;
        }
    }
    SendAtOnce();
    // Also after a message left at once: the host's thread then sets its wait by the message's resend time.
    eventfd_write(m_Outgoing, 1);
    return true;
}

void UdpTransport::SendAtOnce() {
    // Only when nobody is using the library: the sender never waits here.
    const std::unique_lock lock(m_Mutex, std::try_to_lock);
    // If another thread holds the lock, the message stays in the outbox and the write to
    // m_Outgoing in Send gets it sent.
    if (!lock.owns_lock() || !m_Host) {
        return;
    }
    const ReserveScope scope(m_Reserve);
    // The outbox may hold messages that came while the host's thread had the lock, more than the reserve serves.
    SendOutbox(true);
}

// The caller must hold m_Mutex, which also keeps two takers from overlapping in the outbox. With
// `fromReserve` it stops when the reserve runs low and leaves the rest to the host's thread, which
// refills it.
void UdpTransport::SendOutbox(bool fromReserve) {
    if (!m_Host) {
        return;
    }
    bool sent = false;
    const auto send = [this, &sent](UdpOutbox::Message& message) {
        UdpPeer& peer = *message.Peer;
        Connection* connection = Find(peer, PeerState::Connected);
        ENetPacket* packet =
            connection ? enet_packet_create(message.Bytes.data(), message.Bytes.size(), PacketFlags(message.Method))
                       : nullptr;
        if (!packet) {
            // No packet exists whose release could give back the bytes that Send counted, so they
            // are subtracted here.
            peer.m_QueuedBytes -= message.Bytes.size();
            return;
        }
        // ENet frees a peer's packets when it resets the peer, which always happens before the connection is removed.
        packet->userData = &peer;
        packet->freeCallback = &OnPacketFreed;
        const auto channel = static_cast<std::uint8_t>(c_FirstMessageChannel + static_cast<int>(message.Method));
        if (enet_peer_send(connection->Native, channel, packet) != 0) {
            // Destroying the packet calls OnPacketFreed, which subtracts the bytes; doing it here
            // as well would count them twice.
            enet_packet_destroy(packet);
            return;
        }
        sent = true;
    };
    // The reserve is asked first because Take removes the message from the outbox.
    while ((!fromReserve || m_Reserve.CanServeMessage()) && m_Outbox.Take(send)) {
    }
    if (sent) {
        // One flush after the whole batch lets the library put several small messages into one
        // datagram.
        enet_host_flush(m_Host);
    }
}

bool UdpTransport::SendUnconnected(const EndPoint& endPoint, std::span<const std::uint8_t> message, bool broadcast) {
    // A broadcast of the bytes 7 and 8 goes out as FF FF 01 07 08. It is built before the lock is
    // taken, to hold that only for the send.
    std::vector<std::uint8_t> datagram{c_UnconnectedMark, c_UnconnectedMark, broadcast};
    datagram.insert(datagram.end(), message.begin(), message.end());
    const ENetBuffer buffer{datagram.data(), datagram.size()};
    const ENetAddress address{endPoint.Address, endPoint.Port};
    const std::lock_guard lock(m_Mutex);
    // ENet returns 0 when the socket would block and a negative number on failure; both count as
    // not sent.
    return enet_socket_send(m_Host->socket, &address, &buffer, 1) > 0;
}

// ENet calls this for each datagram before parsing it. Returning 0 lets the library go on with it,
// and 1 says that it was dealt with here, which includes marked datagrams that the options refuse
// or that find no room.
int UdpTransport::Intercept(ENetHost* host, ENetEvent*) {
    const std::span<const std::uint8_t> datagram(host->receivedData, host->receivedDataLength);
    if (datagram.size() < c_UnconnectedHeaderSize || datagram[0] != c_UnconnectedMark ||
        datagram[1] != c_UnconnectedMark) {
        NoteAcknowledgements(*host, datagram);
        return 0;
    }
    const bool broadcast = datagram[2] != 0;
    // Set by Run, on whose thread the library receives.
    const UdpOptions& options = s_ServicedTransport->m_Options;
    if (broadcast ? options.BroadcastReceiveEnabled : options.UnconnectedMessagesEnabled) {
        const EndPoint from{host->receivedAddress.host, host->receivedAddress.port};
        DataReader reader(datagram.subspan(c_UnconnectedHeaderSize));
        if (s_ServicedTransport->HasRoomFor(reader.Remaining().size())) {
            s_ServicedTransport->m_Events.Push(
                [from, reader, broadcast](UdpListener& listener) mutable {
                    listener.OnNetworkReceiveUnconnected(from, reader, broadcast);
                },
                reader.Remaining().size());
        }
    }
    return 1;
}

// Takes round-trip samples from a datagram that the library has not checked yet, so the peer index
// and the sender's address are tested here before a sample counts.
void UdpTransport::NoteAcknowledgements(ENetHost& host, std::span<const std::uint8_t> datagram) {
    ReadAcknowledgements(datagram, [&host](std::uint16_t index, std::uint16_t sentTime) {
        if (index >= host.peerCount) {
            return;
        }
        const ENetPeer& native = host.peers[index];
        auto* connection = static_cast<Connection*>(native.data);
        // The library reads a datagram only from the address of the peer that it names.
        const bool fromPeer =
            native.address.host == host.receivedAddress.host && native.address.port == host.receivedAddress.port;
        if (!connection || !fromPeer) {
            return;
        }
        if (const auto milliseconds = RoundTripOf(host.serviceTime, sentTime)) {
            connection->Estimate.Add(*milliseconds);
        }
    });
}

// Undoes the count made in Send. ENet frees a reliable packet once it is acknowledged and an
// unreliable one once it has gone out, or either when the peer is reset.
void UdpTransport::OnPacketFreed(ENetPacket* packet) {
    static_cast<UdpPeer*>(packet->userData)->m_QueuedBytes -= packet->dataLength;
}

// Each round empties the outbox, services the library, checks time-outs and refills the reserve
// under the lock, then sleeps in poll without it, so that senders can use the library meanwhile.
void UdpTransport::Run() {
    s_ServicedTransport = this;
    // A message that waits here holds back every one behind it, and an acknowledgement that waits lengthens the
    // estimate of the round trip, and so the resend time, until later samples bring it down (CorrectRoundTrips).
    AskForPromptWakeUps();
    pollfd waits[] = {{m_WakeUp, POLLIN, 0}, {m_Host->socket, POLLIN, 0}, {m_Outgoing, POLLIN, 0}};
    // At least a millisecond, as an UpdateTime of zero would make the loop spin.
    const int period = std::max(1, static_cast<int>(m_Options.UpdateTime.count()));
    while (waits[0].revents == 0) {
        // Read before the outbox is emptied, so that a message pushed after that wakes the next poll.
        eventfd_t ignored = 0;
        eventfd_read(m_Outgoing, &ignored);
        std::unique_lock lock(m_Mutex);
        SendOutbox();
        Service();
        Watch();
        m_Reserve.Refill();
        // Service stops after a fixed number of events; those still in the library would not wake
        // poll, so the next round starts without a wait.
        const bool eventsLeft = !enet_list_empty(&m_Host->dispatchQueue);
        // With a period of 15 and a resend due in 4 milliseconds the wait is 4; with nothing
        // unacknowledged, the period decides.
        const int wait = eventsLeft ? 0 : std::min(period, MillisecondsToResend());
        lock.unlock();
        poll(waits, std::size(waits), wait);
    }
}

int UdpTransport::MillisecondsToResend() const {
    // A lost reliable message holds back every one behind it, so its resend must not wait for the next round.
    const enet_uint32 now = enet_time_get();
    int soonest = std::numeric_limits<int>::max();
    for (const Connection& connection : m_Connections) {
        const ENetPeer& native = *connection.Native;
        if (enet_list_empty(&native.sentReliableCommands)) {
            continue;
        }
        const enet_uint32 due = native.nextTimeout;
        // A resend that is already due counts as 0. The library's macros compare times correctly
        // when its 32-bit clock wraps, which a plain `<` would not.
        soonest = std::min(soonest, ENET_TIME_LESS(now, due) ? static_cast<int>(ENET_TIME_DIFFERENCE(due, now)) : 0);
    }
    // The library counts whole milliseconds, and a resend that it does not find due yet must not make a busy loop.
    return std::max(1, soonest);
}

void UdpTransport::Service() {
    for (int count = 0; count < c_MaxEventsPerService; ++count) {
        // Repeated for each event, so that messages pushed during a long run of incoming ones do
        // not wait for its end.
        SendOutbox();
        ENetEvent event{};
        // A negative result does not imply that errno was set, and an old value would be reported
        // as a new failure.
        errno = 0;
        const int result = enet_host_service(m_Host, &event, 0);
        CorrectRoundTrips();
        if (result < 0 && errno != 0 && errno != EWOULDBLOCK) {
            ReportSocketError(SocketErrorFromErrno(errno));
        }
        if (result <= 0) {
            return;
        }
        // Null for a client that has just connected, and for a peer whose connection Remove has
        // already dropped.
        auto* connection = static_cast<Connection*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            HandleConnect(*event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::span<const std::uint8_t> message(event.packet->data, event.packet->dataLength);
            if (connection && event.channelID == c_ControlChannel) {
                HandleControl(*connection, message);
            } else if (connection) {
                const auto method = static_cast<DeliveryMethod>(event.channelID - c_FirstMessageChannel);
                HandleMessage(*connection, message, method);
            }
            // The handlers read the message in place, so the packet must live until they return.
            enet_packet_destroy(event.packet);
        } else if (connection) {
            const bool opening = connection->Peer->State() == PeerState::Outgoing;
            Remove(*connection, opening ? DisconnectCause::ConnectionFailed : DisconnectCause::RemoteConnectionClose);
        }
    }
}

// Replaces the library's round-trip figures with our own estimate. It runs after each service
// call, in which an acknowledgement may have changed them; a peer without samples keeps the
// library's.
void UdpTransport::CorrectRoundTrips() {
    // The library reads these two fields only inside its own calls, on this thread, when it sends a reliable command.
    for (Connection& connection : m_Connections) {
        if (connection.Estimate.HasSamples()) {
            connection.Native->roundTripTime = connection.Estimate.Milliseconds();
            connection.Native->roundTripTimeVariance = connection.Estimate.VarianceMilliseconds();
        }
    }
}

void UdpTransport::ReportSocketError(SocketError error) {
    // A missing network fails every resend in the same way; once is enough.
    if (std::exchange(m_LastError, error) == error) {
        return;
    }
    std::optional<EndPoint> endPoint;
    // The failure does not say which peer it concerns, so an address is given only when there is a
    // single candidate.
    if (m_Connections.size() == 1) {
        endPoint = m_Connections.front().Peer->RemoteEndPoint();
    }
    m_Events.Push([endPoint, error](UdpListener& listener) { listener.OnNetworkError(endPoint, error); });
}

void UdpTransport::HandleConnect(ENetPeer& native) {
    // ENet answers a rising round trip by narrowing its window, which would hold back a steady stream of sound.
    enet_peer_throttle_configure(&native, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION,
                                 0);
    auto* connection = static_cast<Connection*>(native.data);
    // Connect stores the connection in `data`, so null means that the other side opened this one.
    // It then waits as Incoming, unannounced, for the Request.
    if (!connection) {
        Add(native, PeerState::Incoming);
        return;
    }
    DataWriter request;
    request.WriteText(connection->Key);
    SendControl(*connection, Control::Request, request.Bytes());
}

// Acts on a control message only in the state that expects it, so a repeated or misplaced one
// changes nothing.
void UdpTransport::HandleControl(Connection& connection, std::span<const std::uint8_t> message) {
    if (message.empty()) {
        return;
    }
    const auto type = static_cast<Control>(message[0]);
    const PeerState state = connection.Peer->State();
    DataReader data(message.subspan(1));
    if (type == Control::Request && state == PeerState::Incoming && !connection.Requested) {
        // The state stays Incoming until the listener answers, so this flag is what stops a second
        // Request from raising a second event.
        connection.Requested = true;
        ConnectionRequest request(weak_from_this(), connection.Peer, std::move(data));
        m_Events.Push([request](UdpListener& listener) mutable { listener.OnConnectionRequest(request); });
    } else if (type == Control::Accept && state == PeerState::Outgoing) {
        Establish(connection);
    } else if (type == Control::Reject && state == PeerState::Outgoing) {
        // Only stored: the peer is removed when the disconnect that follows arrives, and Remove
        // then reports this cause and data.
        connection.Ending = DisconnectInfo{DisconnectCause::ConnectionRejected, SocketError::Success, std::move(data)};
    } else if (type == Control::Goodbye && state == PeerState::Connected) {
        connection.Ending =
            DisconnectInfo{DisconnectCause::RemoteConnectionClose, SocketError::Success, std::move(data)};
    }
}

void UdpTransport::HandleMessage(Connection& connection, std::span<const std::uint8_t> message, DeliveryMethod method) {
    // A server sends only after it has accepted, so a message that overtook the acceptance stands for it.
    if (connection.Peer->State() == PeerState::Outgoing && !connection.Ending) {
        Establish(connection);
    }
    if (connection.Peer->State() != PeerState::Connected) {
        return;
    }
    if (message.size() > m_Options.MaxMessageSize) {
        // Logged through the queue, so the writing happens on the polling thread and does not
        // delay this one.
        m_Events.Push([size = message.size(), cap = m_Options.MaxMessageSize](UdpListener&) {
            Log::Error(fmt::format("A message of {} bytes passes the cap of {} bytes and is dropped", size, cap));
        });
        return;
    }
    if (!HasRoomFor(message.size())) {
        return;
    }
    m_Events.Push([peer = connection.Peer, reader = DataReader(message),
                   method](UdpListener& listener) mutable { listener.OnNetworkReceive(peer, reader, method); },
                  message.size());
}

// Decides whether a message may join those waiting to be polled. With a cap of 1000 and 900
// waiting, 100 bytes fit and 101 do not. The report of a drop is queued with no bytes, so it takes
// up none of the room.
bool UdpTransport::HasRoomFor(std::size_t bytes) {
    const std::size_t waiting = m_Events.Bytes();
    const std::size_t cap = m_Options.MaxReceivedBytes;
    if (waiting + bytes <= cap) {
        return true;
    }
    m_Events.Push([bytes, waiting, cap](UdpListener&) {
        Log::Error(
            fmt::format("A message of {} bytes is dropped: {} bytes of messages wait to be read, and the cap is {}",
                        bytes, waiting, cap));
    });
    return false;
}

// ENet looks at its time-out only when a resend is due, and resends ever more rarely; this one is punctual.
void UdpTransport::Watch() {
    const Clock::time_point now = Clock::now();
    for (auto next = m_Connections.begin(); next != m_Connections.end();) {
        // Advanced before the body runs, because Remove erases this connection from the list.
        Connection& connection = *next++;
        const PeerState state = connection.Peer->State();
        const std::uint32_t received = connection.Native->lastReceiveTime;
        // Only a connected peer's arrivals move LastHeard. A handshake or a closing therefore gets
        // no extra time from traffic and ends within DisconnectTimeout of the last value.
        if (state == PeerState::Connected && std::exchange(connection.LastReceiveTime, received) != received) {
            connection.LastHeard = now;
        }
        if (now - connection.LastHeard > m_Options.DisconnectTimeout) {
            // Raises no ENet event, so Remove must follow at once to tell the listener.
            enet_peer_disconnect_now(connection.Native, 0);
            Remove(connection,
                   state == PeerState::Outgoing ? DisconnectCause::ConnectionFailed : DisconnectCause::Timeout);
        } else if (state == PeerState::Connected && now - connection.LastLatency > c_LatencyPeriod) {
            connection.LastLatency = now;
            const int latency = static_cast<int>(connection.Native->roundTripTime / 2);
            m_Events.Push([peer = connection.Peer, latency](UdpListener& listener) {
                listener.OnNetworkLatencyUpdate(peer, latency);
            });
        }
    }
}

UdpTransport::Connection& UdpTransport::Add(ENetPeer& native, PeerState state) {
    Connection& connection = m_Connections.emplace_back();
    const EndPoint endPoint{native.address.host, native.address.port};
    connection.Peer = std::make_shared<UdpPeer>(weak_from_this(), m_NextPeerId++, endPoint, state);
    connection.Native = &native;
    // The library's peer points back at the list element, which stays in place while others are
    // added or removed.
    native.data = &connection;

    // Watch comes first.
    const auto timeout = static_cast<std::uint32_t>(m_Options.DisconnectTimeout.count());
    // The library gets twice the time, so that it is normally Watch that ends a silent connection
    // and names the cause.
    enet_peer_timeout(&native, 0, 2 * timeout, 2 * timeout);
    // Leaves room for about five pings within the time-out, so that one lost ping does not end an
    // idle connection: a time-out of 2000 gives one every 400.
    enet_peer_ping_interval(&native, std::min<std::uint32_t>(ENET_PEER_PING_INTERVAL, timeout / 5));
    return connection;
}

// Finds a connection only if its peer is also in `state`, so callers use it both to look up and to
// check. The caller holds the lock, and the pointer is good until Remove.
UdpTransport::Connection* UdpTransport::Find(const UdpPeer& peer, PeerState state) {
    for (Connection& connection : m_Connections) {
        if (connection.Peer.get() == &peer && peer.State() == state) {
            return &connection;
        }
    }
    return nullptr;
}

void UdpTransport::Establish(Connection& connection) {
    connection.Peer->m_State = PeerState::Connected;
    connection.Announced = true;
    // Starts the silence count afresh, so that time spent on the handshake does not count against
    // the new connection.
    connection.LastHeard = Clock::now();
    m_LastError = SocketError::Success;
    // Queued before any message of this peer, as HandleMessage delivers nothing until the state is
    // Connected.
    m_Events.Push([peer = connection.Peer](UdpListener& listener) { listener.OnPeerConnected(peer); });
}

// The first byte is the type and the rest its data. Such packets have no free callback, so they do
// not count towards QueuedBytes.
void UdpTransport::SendControl(Connection& connection, Control type, std::span<const std::uint8_t> data) {
    DataWriter message;
    message.WriteByte(static_cast<std::uint8_t>(type));
    message.WriteBytes(data);
    ENetPacket* packet = enet_packet_create(message.Bytes().data(), message.Length(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(connection.Native, c_ControlChannel, packet) != 0) {
        enet_packet_destroy(packet);
    }
    enet_host_flush(m_Host);
}

// Ends a connection whose library peer is already reset or disconnected. The reference is dead
// when this returns, so callers must not use it afterwards.
void UdpTransport::Remove(Connection& connection, DisconnectCause cause) {
    connection.Peer->m_State = PeerState::Disconnected;
    // The library reuses its peers; a stale pointer here would make a new client look like this
    // connection.
    connection.Native->data = nullptr;
    if (connection.Announced) {
        // A stored ending, from a Reject, a Goodbye or our own Disconnect, takes precedence over
        // the cause that the caller inferred.
        DisconnectInfo info = connection.Ending.value_or(DisconnectInfo{cause, m_LastError});
        m_Events.Push(
            [peer = connection.Peer, info](UdpListener& listener) mutable { listener.OnPeerDisconnected(peer, info); });
    }
    m_Connections.remove_if([&connection](const Connection& other) { return &other == &connection; });
}

}  // namespace Engine
