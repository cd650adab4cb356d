#pragma once

#include "engine/net/udp/UdpPeer.h"

namespace Engine {

/// Somebody asks to connect. Only the first Accept or Reject counts; a request that gets neither times out.
class ConnectionRequest {
public:
    ConnectionRequest(std::weak_ptr<UdpTransport> transport, UdpPeerPtr peer, DataReader data);

    const EndPoint& RemoteEndPoint() const { return m_Peer->RemoteEndPoint(); }
    /// What came with the request: the connection key, as a text.
    DataReader& Data() { return m_Data; }

    /// The new peer, or null when the request was already answered or its sender has gone.
    UdpPeerPtr Accept();
    void Reject(std::span<const std::uint8_t> data = {});

private:
    std::weak_ptr<UdpTransport> m_Transport;
    UdpPeerPtr m_Peer;
    DataReader m_Data;
};

}  // namespace Engine
