#pragma once

#include <optional>

#include "engine/net/udp/ConnectionRequest.h"

namespace Engine {

/// Hears what happens to a UdpHost, always inside its Poll. A listener may stop or destroy the host from any call.
class UdpListener {
public:
    virtual ~UdpListener() = default;

    virtual void OnPeerConnected(const UdpPeerPtr& peer) = 0;
    /// Comes once for each peer that was connected or being connected to, unless the host is stopped first.
    virtual void OnPeerDisconnected(const UdpPeerPtr& peer, DisconnectInfo& info) = 0;
    virtual void OnNetworkError(const std::optional<EndPoint>& /*endPoint*/, SocketError /*error*/) {}
    virtual void OnNetworkReceive(const UdpPeerPtr& peer, DataReader& reader, DeliveryMethod method) = 0;
    virtual void OnNetworkReceiveUnconnected(const EndPoint& /*from*/, DataReader& /*reader*/, bool /*broadcast*/) {}
    /// Half the round trip in milliseconds, once a second.
    virtual void OnNetworkLatencyUpdate(const UdpPeerPtr& /*peer*/, int /*latency*/) {}
    virtual void OnConnectionRequest(ConnectionRequest& request) { request.Reject(); }
};

}  // namespace Engine
