#include "engine/net/http/HttpSettings.h"

#include "engine/core/storage/Settings.h"

namespace Engine {
namespace {

const Setting<std::string> c_TrustedCertificate{"net.trusted_certificate", "",
                                                "PEM file to trust beside the system's authorities"};
const Setting<int> c_TimeoutSeconds{"net.timeout", 30, "Seconds after which a web request that stands still fails"};
const Setting<std::string> c_InternetCheckUrl{"net.internet_check_url", "https://127.0.0.1:47443/internet",
                                              "Address that is fetched to see whether the internet can be reached"};

}  // namespace

std::string HttpSettings::TrustedCertificate() {
    return c_TrustedCertificate.Get();
}

int HttpSettings::TimeoutSeconds() {
    return c_TimeoutSeconds.Get();
}

std::string HttpSettings::InternetCheckUrl() {
    return c_InternetCheckUrl.Get();
}

}  // namespace Engine
