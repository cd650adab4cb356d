#pragma once

#include <string>

namespace Engine::HttpSettings {

/// A PEM file to trust beside the system's authorities; empty for none.
std::string TrustedCertificate();
/// How long an exchange without a time-out of its own may stand still.
int TimeoutSeconds();
/// An address that answers whenever the internet can be reached.
std::string InternetCheckUrl();

}  // namespace Engine::HttpSettings
