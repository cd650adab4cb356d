#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Engine::HttpSettings {

/// A PEM file to trust beside the system's authorities; empty for none.
std::string TrustedCertificate();
/// How long an exchange without a time-out of its own may stand still.
int TimeoutSeconds();
/// How long in all an exchange without a time-out of its own may take, for a reply of up to `replyCap` bytes: the
/// setting `net.deadline`, and the time that the whole cap takes at the setting `net.slowest_speed`, a slow but live
/// line. A server that drips keeps below the stall limit and would otherwise hold the exchange for ever.
std::chrono::milliseconds Deadline(std::size_t replyCap);
/// An address that answers whenever the internet can be reached.
std::string InternetCheckUrl();

}  // namespace Engine::HttpSettings
