/*
 * Turns the events of one UDP port into calls on the stage. A connection request is judged by its
 * ticket before it is accepted, and its peer is then registered under that ticket; joins,
 * departures and messages are passed straight on.
 */
#include "standins/stage/StageChannel.h"

#include "engine/net/udp/ConnectionRequest.h"
#include "standins/stage/Stage.h"

namespace StandIns {
namespace {

// What the stage sends with a refusal: the reason byte for an unknown ticket.
constexpr std::uint8_t c_InvalidSessionTicket = 3;

}  // namespace

StageChannel::StageChannel(Stage& stage, std::string name)
    : m_Stage(stage), m_Name(std::move(name)), m_Host(*this, {.LoopbackOnly = true}) {}

void StageChannel::OnConnectionRequest(Engine::ConnectionRequest& request) {
    std::string ticket;
    try {
        // Data that cannot be read as text goes through the same check as an unknown ticket, so
        // the exception does not leave the callback.
        ticket = request.Data().PeekText();
    } catch (const std::exception&) {
        ticket.clear();
    }
    if (!m_Stage.Admits(ticket)) {
        const std::uint8_t reason[] = {c_InvalidSessionTicket};
        request.Reject(reason);
        return;
    }
    m_Stage.Admit(request.Accept(), ticket);
}

void StageChannel::OnPeerConnected(const Engine::UdpPeerPtr& peer) {
    m_Stage.OnJoined(*this, peer);
}

void StageChannel::OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo&) {
    m_Stage.OnLeft(peer);
}

void StageChannel::OnNetworkReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader,
                                    Engine::DeliveryMethod) {
    m_Stage.OnMessage(peer, reader.Remaining());
}

}  // namespace StandIns
