/*
 * Keeps the configured port until StartServer opens it and returns the port in use.
 */
#include "link/entity/LiteNetServer.h"

namespace Quorvel::LiteNetNetworking {
namespace {

const Engine::Registered<LiteNetServer> c_LiteNetServerType;

}  // namespace

void LiteNetServer::ConfigureEntity(const LiteNetEntityConfig& config) {
    LiteNetEntity::ConfigureEntity(config);
    _listeningPort = config.Port;
}

int LiteNetServer::StartServer() {
    // Throws before ConfigureEntity and again after Stop.
    return StartManager(_listeningPort).LocalPort();
}

}  // namespace Quorvel::LiteNetNetworking
