#pragma once

#include <chrono>
#include <string>

namespace StandIns::SignedAddress {

/// Appends "?expires=...&signature=..." to `address`: an HMAC of its path and the expiry under `secret`.
std::string Sign(const std::string& address, const std::string& secret, std::chrono::system_clock::time_point expires);

/// Whether a path and its query parameters carry a good signature that has not expired.
bool Verify(const std::string& path, const std::string& expires, const std::string& signature,
            const std::string& secret);

}  // namespace StandIns::SignedAddress
