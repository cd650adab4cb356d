#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/net/data/DataReader.h"
#include "engine/net/udp/SocketError.h"

namespace Engine {

enum class DeliveryMethod : std::uint8_t {
    ReliableOrdered,  ///< Every message arrives, in order.
    Sequenced,        ///< Messages may be lost; a late one is dropped.
    Unreliable,       ///< Messages may be lost or overtake each other.
};

enum class PeerState : std::uint8_t { Incoming, Outgoing, Connected, ShutdownRequested, Disconnected };

enum class DisconnectCause {
    ConnectionFailed,       ///< Nobody answered the connection request.
    Timeout,                ///< A connected peer fell silent.
    RemoteConnectionClose,  ///< The other side closed the connection.
    DisconnectPeerCalled,   ///< This side closed it.
    ConnectionRejected,     ///< The other side refused the request.
};

std::string ToString(PeerState state);
std::string ToString(DisconnectCause cause);

struct DisconnectInfo {
    DisconnectCause Reason = DisconnectCause::ConnectionFailed;
    SocketError SocketErrorCode = SocketError::Success;
    DataReader AdditionalData;  ///< What the other side sent with its refusal or its goodbye.
};

struct UdpOptions {
    /// The longest sleep of the host's thread between resends and keep-alives. Traffic wakes it at once.
    std::chrono::milliseconds UpdateTime{15};
    /// How long a connection attempt or a silent peer is waited for.
    std::chrono::milliseconds DisconnectTimeout{5000};
    /// Sends to a peer fail while it has this many bytes unacknowledged.
    std::size_t MaxQueuedBytes = 1024 * 1024;
    std::size_t MaxPeers = 16;
    /// A received message that is longer is dropped whole, with an error line, before anyone reads it. The transport
    /// never puts together one of more than 8 MB.
    std::size_t MaxMessageSize = 8 * 1024 * 1024;
    /// The received messages that wait for the next poll hold at most this many bytes: one that would pass it is
    /// dropped whole, with an error line, so that a peer that sends faster than the app reads cannot fill the memory.
    std::size_t MaxReceivedBytes = 16 * 1024 * 1024;
    bool LoopbackOnly = false;
    bool UnconnectedMessagesEnabled = false;
    bool BroadcastReceiveEnabled = false;
};

}  // namespace Engine
