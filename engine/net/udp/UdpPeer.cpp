/*
 * Forwards a peer's calls to its transport, held only weakly so that a peer outliving its host
 * neither keeps the socket open nor fails when used: Send returns false and Disconnect does
 * nothing.
 */
#include "engine/net/udp/UdpPeer.h"

#include "engine/net/udp/UdpTransport.h"

namespace Engine {

UdpPeer::UdpPeer(std::weak_ptr<UdpTransport> transport, int id, EndPoint endPoint, PeerState state)
    : m_Transport(std::move(transport)), m_Id(id), m_EndPoint(endPoint), m_State(state) {}

bool UdpPeer::Send(std::span<const std::uint8_t> message, DeliveryMethod method) {
    const auto transport = m_Transport.lock();
    return transport && transport->Send(*this, message, method);
}

void UdpPeer::Disconnect(std::span<const std::uint8_t> data) {
    if (const auto transport = m_Transport.lock()) {
        transport->Disconnect(*this, data);
    }
}

}  // namespace Engine
