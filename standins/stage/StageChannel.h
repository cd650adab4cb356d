#pragma once

#include <string>

#include "engine/net/udp/UdpHost.h"

namespace StandIns {

class Stage;

/// One port of the stage server. It screens connection requests by their ticket and hands everything else to the
/// stage. Polled by the stage's thread with the world's lock held.
class StageChannel : private Engine::UdpListener {
public:
    StageChannel(Stage& stage, std::string name);

    const std::string& Name() const { return m_Name; }
    Engine::UdpHost& Host() { return m_Host; }

private:
    void OnConnectionRequest(Engine::ConnectionRequest& request) override;
    void OnPeerConnected(const Engine::UdpPeerPtr& peer) override;
    void OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info) override;
    void OnNetworkReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader,
                          Engine::DeliveryMethod method) override;

    Stage& m_Stage;
    std::string m_Name;
    Engine::UdpHost m_Host;
};

}  // namespace StandIns
