/*
 * Converts between host and port, the stored endpoint and its text, with ENet looking up the name.
 */
#include "engine/net/udp/EndPoint.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>

#include "engine/net/udp/SocketError.h"

namespace Engine {

EndPoint EndPoint::Resolve(const std::string& host, int port) {
    // Checked before the cast below, which would turn 65536 into 0.
    if (port < 1 || port > UINT16_MAX) {
        throw std::out_of_range(fmt::format("{} is not a port", port));
    }
    ENetAddress address{};
    if (host.empty() || enet_address_set_host(&address, host.c_str()) != 0) {
        throw SocketException(SocketError::HostNotFound, fmt::format("Cannot resolve '{}'", host));
    }
    // ENet's host is already in network byte order, as Address requires.
    return {address.host, static_cast<std::uint16_t>(port)};
}

std::string EndPoint::ToString() const {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &Address, text, sizeof text);
    return fmt::format("{}:{}", text, Port);
}

}  // namespace Engine
