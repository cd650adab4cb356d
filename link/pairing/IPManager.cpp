#include "link/pairing/IPManager.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <filesystem>
#include <memory>

namespace Quorvel::Companion::IPManager {
namespace {

const char* InterfaceKind(const ifaddrs& entry) {
    if ((entry.ifa_flags & IFF_LOOPBACK) != 0) {
        return "Loopback";
    }
    if ((entry.ifa_flags & IFF_POINTOPOINT) != 0) {
        return "Tunnel";
    }
    std::error_code ignored;
    const bool wireless = std::filesystem::exists(fmt::format("/sys/class/net/{}/wireless", entry.ifa_name), ignored);
    return wireless ? "Wireless80211" : "Ethernet";
}

}  // namespace

std::string GetIP(ADDRESSFAM family) {
    const std::vector<std::string> addresses = GetAllIPs(family, false);
    return addresses.empty() ? std::string() : addresses.back();
}

std::vector<std::string> GetAllIPs(ADDRESSFAM family, bool includeDetails) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, &freeifaddrs);

    const bool isV4 = family == ADDRESSFAM::IPv4;
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != (isV4 ? AF_INET : AF_INET6)) {
            continue;
        }
        char text[NI_MAXHOST] = {};
        const socklen_t size = isV4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
        addresses.emplace_back(text);
        if (isV4 && includeDetails) {
            addresses.back() += fmt::format("  {:>6}{:>10}", entry->ifa_name, InterfaceKind(*entry));
        }
    }
    return addresses;
}

}  // namespace Quorvel::Companion::IPManager
