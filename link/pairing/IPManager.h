#pragma once

#include <string>
#include <vector>

/// The addresses of this device's network interfaces, in the system's order, loopback included.
namespace Quorvel::Companion::IPManager {

enum class ADDRESSFAM { IPv4, IPv6 };

/// The last of them, or the empty text.
std::string GetIP(ADDRESSFAM family);
/// With `includeDetails` an IPv4 address is followed by its interface's name and kind.
std::vector<std::string> GetAllIPs(ADDRESSFAM family, bool includeDetails);

}  // namespace Quorvel::Companion::IPManager
