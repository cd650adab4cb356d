/*
 * Starts a host, dials one server from it, and stops that host when the connection ends.
 */
#include "link/entity/LiteNetClient.h"

#include "engine/core/log/Log.h"

namespace Quorvel::LiteNetNetworking {
namespace {

const Engine::Registered<LiteNetClient> c_LiteNetClientType;

}  // namespace

bool LiteNetClient::Connect(const std::string& ip, int port, const ConnectionCode& code) {
    // Declared outside the `try` so that the handlers can report it; it is still empty if starting
    // the host or resolving the address threw.
    std::optional<Engine::EndPoint> endPoint;
    try {
        Engine::UdpHost& manager = StartManager(0);
        endPoint = Engine::EndPoint::Resolve(ip, port);
        RegisterCode(*endPoint, code);
        manager.Connect(*endPoint, code.value_or(""));
        RefreshFirstPeer();
        return true;
    } catch (const Engine::SocketException& exception) {
        Engine::Log::Exception(exception, this);
        OnError.Raise(endPoint, static_cast<int>(exception.Error()));
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception, this);
        OnError.Raise(endPoint, -1);
    }
    return false;
}

void LiteNetClient::OnPeerDisconnected(const UdpPeerPtr& peer, Engine::DisconnectInfo& info) {
    // Holding the old host keeps it alive through the handlers, so a new host cannot reuse its
    // address and pass the comparison below by mistake.
    const std::shared_ptr<Engine::UdpHost> ended = NetManager();
    LiteNetEntity::OnPeerDisconnected(peer, info);
    // A handler may have begun the next connection already.
    if (NetManager() == ended) {
        Stop();
    }
}

}  // namespace Quorvel::LiteNetNetworking
