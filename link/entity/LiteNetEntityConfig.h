#pragma once

#include <vector>

#include "link/entity/RequestControls.h"

namespace Quorvel::LiteNetNetworking {

/// How an entity opens its socket, whom it lets in and how it sends.
class LiteNetEntityConfig : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<LiteNetEntityConfig>& type);

    int Port = 0;         ///< Where a server listens.
    int UpdateTime = 15;  ///< Milliseconds between the transport's own rounds.
    bool AcceptIncomingConnexionRequests = false;
    bool CheckConnectionCodes = false;
    bool AutoRecycle = true;  ///< Without effect: the transport always frees a message after its handlers.
    std::vector<Engine::Ref<BaseRequestControl>> ConnexionRequestControl;
    bool BroadcastReceiveEnabled = false;
    bool UnconnectedMessagesEnabled = false;
    Engine::DeliveryMethod OutgoingDeliveryMethod = Engine::DeliveryMethod::ReliableOrdered;

protected:
    LiteNetEntityConfig() = default;
};

class LiteNetClientConfig : public LiteNetEntityConfig {};

class LiteNetServerConfig : public LiteNetEntityConfig {};

}  // namespace Quorvel::LiteNetNetworking
