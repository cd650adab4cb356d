/*
 * Holds the network settings with their defaults and turns them into the limits that exchanges run
 * under. Each function reads its setting when called, so nothing is kept here between calls.
 */
#include "engine/net/http/HttpSettings.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/storage/Settings.h"

namespace Engine {
namespace {

const Setting<std::string> c_TrustedCertificate{"net.trusted_certificate", "",
                                                "PEM file to trust beside the system's authorities"};
const Setting<int> c_TimeoutSeconds{"net.timeout", 30, "Seconds after which a web request that stands still fails"};
const Setting<int> c_DeadlineSeconds{"net.deadline", 60,
                                     "Seconds that a web request may take in all, besides the time its cap takes"};
const Setting<int> c_SlowestSpeed{"net.slowest_speed", 64,
                                  "Kilobytes a second at which the largest reply a web request takes still arrives"};
const Setting<std::string> c_InternetCheckUrl{"net.internet_check_url", "https://127.0.0.1:47443/internet",
                                              "Address that is fetched to see whether the internet can be reached"};

}  // namespace

std::string HttpSettings::TrustedCertificate() {
    return c_TrustedCertificate.Get();
}

int HttpSettings::TimeoutSeconds() {
    return c_TimeoutSeconds.Get();
}

// With the defaults and a 16 MB cap, 16777216 bytes at 65536 bytes a second take 256 s; with the
// fixed 60 s that makes 316000 ms.
std::chrono::milliseconds HttpSettings::Deadline(std::size_t replyCap) {
    // A speed of zero or less counts as 1 KB a second, which keeps the division below from a zero
    // or negative divisor.
    const double speed = std::max(c_SlowestSpeed.Get(), 1) * 1024.0;
    // A negative deadline counts as 0, so the cap's own time always remains.
    const double seconds = std::max(c_DeadlineSeconds.Get(), 0) + static_cast<double>(replyCap) / speed;
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
}

std::string HttpSettings::InternetCheckUrl() {
    return c_InternetCheckUrl.Get();
}

}  // namespace Engine
