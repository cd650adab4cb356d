#pragma once

#include "link/entity/LiteNetEntity.h"

namespace Quorvel::LiteNetNetworking {

/// An entity that connects to one server, and stops itself when that connection ends or never comes about.
class LiteNetClient : public LiteNetEntity {
public:
    /// The outcome comes through `OnConnectedPeer` or `OnDisconnectedPeer`. When the attempt cannot even begin,
    /// `OnError` is raised instead and the result is false.
    bool Connect(const std::string& ip, int port, const ConnectionCode& code);

protected:
    void OnPeerDisconnected(const UdpPeerPtr& peer, Engine::DisconnectInfo& info) override;
};

}  // namespace Quorvel::LiteNetNetworking
