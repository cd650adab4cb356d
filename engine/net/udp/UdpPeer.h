#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/net/udp/EndPoint.h"
#include "engine/net/udp/UdpTypes.h"

namespace Engine {

class UdpTransport;

/// The other end of one connection of a UdpHost. Usable from any thread, and harmless once its host has stopped.
/// Always held by a shared pointer.
class UdpPeer : public std::enable_shared_from_this<UdpPeer> {
public:
    UdpPeer(std::weak_ptr<UdpTransport> transport, int id, EndPoint endPoint, PeerState state);

    /// Unique within the host, counting up from 0.
    int Id() const { return m_Id; }
    const EndPoint& RemoteEndPoint() const { return m_EndPoint; }
    PeerState State() const { return m_State; }
    /// Bytes sent that the other side has not acknowledged yet.
    std::size_t QueuedBytes() const { return m_QueuedBytes; }

    /// Hands the message to the host's thread, which wakes and puts it on the socket at once. It neither waits nor
    /// allocates for a message of an audio packet's size. False when the peer is not connected or its queue is full.
    bool Send(std::span<const std::uint8_t> message, DeliveryMethod method);
    /// Closes the connection once everything sent has arrived; the other side finds `data` in its DisconnectInfo.
    void Disconnect(std::span<const std::uint8_t> data = {});

private:
    friend class UdpTransport;

    std::weak_ptr<UdpTransport> m_Transport;
    int m_Id;
    EndPoint m_EndPoint;
    std::atomic<PeerState> m_State;
    std::atomic<std::size_t> m_QueuedBytes = 0;
};

using UdpPeerPtr = std::shared_ptr<UdpPeer>;

}  // namespace Engine
