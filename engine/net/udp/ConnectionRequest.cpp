/*
 * Passes the answer to a connection request on to its transport, which is held weakly: once the
 * transport is gone, Accept returns null and Reject does nothing.
 */
#include "engine/net/udp/ConnectionRequest.h"

#include "engine/net/udp/UdpTransport.h"

namespace Engine {

ConnectionRequest::ConnectionRequest(std::weak_ptr<UdpTransport> transport, UdpPeerPtr peer, DataReader data)
    : m_Transport(std::move(transport)), m_Peer(std::move(peer)), m_Data(std::move(data)) {}

UdpPeerPtr ConnectionRequest::Accept() {
    const auto transport = m_Transport.lock();
    return transport && transport->Accept(*m_Peer) ? m_Peer : nullptr;
}

void ConnectionRequest::Reject(std::span<const std::uint8_t> data) {
    if (const auto transport = m_Transport.lock()) {
        transport->Reject(*m_Peer, data);
    }
}

}  // namespace Engine
