/*
 * Registers the client and server configurations and describes the fields that both inherit from
 * their common base, which is not registered itself.
 */
#include "link/entity/LiteNetEntityConfig.h"

namespace Quorvel::LiteNetNetworking {
namespace {

const Engine::Registered<LiteNetClientConfig> c_LiteNetClientConfigType;
const Engine::Registered<LiteNetServerConfig> c_LiteNetServerConfigType;

}  // namespace

// The strings name the fields independently of the C++ members, so renaming a member leaves the
// described name as it was. A new setting needs its own line here to be described.
void LiteNetEntityConfig::Describe(Engine::TypeBuilder<LiteNetEntityConfig>& type) {
    type.Field("Port", &LiteNetEntityConfig::Port);
    type.Field("UpdateTime", &LiteNetEntityConfig::UpdateTime);
    type.Field("AcceptIncomingConnexionRequests", &LiteNetEntityConfig::AcceptIncomingConnexionRequests);
    type.Field("CheckConnectionCodes", &LiteNetEntityConfig::CheckConnectionCodes);
    type.Field("AutoRecycle", &LiteNetEntityConfig::AutoRecycle);
    type.Field("ConnexionRequestControl", &LiteNetEntityConfig::ConnexionRequestControl);
    type.Field("BroadcastReceiveEnabled", &LiteNetEntityConfig::BroadcastReceiveEnabled);
    type.Field("UnconnectedMessagesEnabled", &LiteNetEntityConfig::UnconnectedMessagesEnabled);
    type.Field("OutgoingDeliveryMethod", &LiteNetEntityConfig::OutgoingDeliveryMethod);
}

}  // namespace Quorvel::LiteNetNetworking
