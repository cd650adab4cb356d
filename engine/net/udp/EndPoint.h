#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

/// An IPv4 address and a port.
struct EndPoint {
    /// Takes a dotted address or a host name. Throws SocketException for a host that cannot be found and
    /// std::out_of_range for a port outside 1 to 65535.
    static EndPoint Resolve(const std::string& host, int port);

    /// "192.168.1.20:9050"
    std::string ToString() const;
    auto operator<=>(const EndPoint&) const = default;

    std::uint32_t Address = 0;  // network byte order
    std::uint16_t Port = 0;
};

}  // namespace Engine
