/*
 * Makes web addresses that carry their own proof of origin and expiry, so that nothing has to be
 * stored for them. Sign and Verify meet in SignatureOf: both feed it the path and the expiry in
 * seconds since the epoch, so scheme and host take no part in the signature.
 */
#include "standins/backend/SignedAddress.h"

#include <fmt/format.h>

#include "engine/core/crypto/Base64.h"
#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Bytes.h"

namespace StandIns {
namespace {

std::string PathOf(const std::string& address) {
    const std::size_t scheme = address.find("://");
    const std::size_t path = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? "/" : address.substr(path);
}

std::string SignatureOf(const std::string& path, const std::string& expires, const std::string& secret) {
    const std::string message = path + "\n" + expires;
    return Engine::Base64::EncodeUrl(Engine::Crypto::HmacSha256(Engine::AsBytes(secret), Engine::AsBytes(message)));
}

}  // namespace

std::string SignedAddress::Sign(const std::string& address, const std::string& secret,
                                std::chrono::system_clock::time_point expires) {
    const std::string seconds =
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(expires.time_since_epoch()).count());
    return fmt::format("{}?expires={}&signature={}", address, seconds, SignatureOf(PathOf(address), seconds, secret));
}

bool SignedAddress::Verify(const std::string& path, const std::string& expires, const std::string& signature,
                           const std::string& secret) {
    long long seconds = 0;
    try {
        seconds = std::stoll(expires);
    } catch (const std::exception&) {
        return false;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The signature covers the raw text of the expiry, so "12x", which stoll reads as 12, passes
    // only if exactly that text was signed.
    return seconds >= now && !signature.empty() && signature == SignatureOf(path, expires, secret);
}

}  // namespace StandIns
