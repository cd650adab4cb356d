/*
 * Seals a message into one flat run of bytes without length fields, and opens it again. `Decrypt`
 * finds the parts by counting from both ends, so it needs the same prefix length that `Encrypt`
 * was given.
 */
#include "link/encryption/AESThenHMAC.h"

#include <stdexcept>

#include "engine/core/crypto/Crypto.h"

namespace Quorvel::LiteNetNetworking {
namespace {

constexpr std::size_t c_KeySize = 32;
constexpr std::size_t c_IvSize = 16;
constexpr std::size_t c_TagSize = 32;

void CheckKeys(Engine::ByteView cryptKey, Engine::ByteView authKey) {
    if (cryptKey.size() != c_KeySize || authKey.size() != c_KeySize) {
        throw std::invalid_argument("Both keys need to be 256 bits long");
    }
}

void Append(Engine::Bytes& target, Engine::ByteView bytes) {
    target.insert(target.end(), bytes.begin(), bytes.end());
}

}  // namespace

Engine::Bytes AESThenHMAC::Encrypt(Engine::ByteView message, Engine::ByteView cryptKey, Engine::ByteView authKey,
                                   Engine::ByteView clearPrefix) const {
    CheckKeys(cryptKey, authKey);
    const Engine::Bytes iv = Engine::Crypto::RandomBytes(c_IvSize);
    Engine::Bytes sealed(clearPrefix.begin(), clearPrefix.end());
    Append(sealed, iv);
    Append(sealed, Engine::Crypto::EncryptAes(cryptKey, iv, message));
    // Has to come last, because the tag covers what `sealed` holds at this point.
    Append(sealed, Engine::Crypto::HmacSha256(authKey, sealed));
    return sealed;
}

std::optional<Engine::Bytes> AESThenHMAC::Decrypt(Engine::ByteView sealed, Engine::ByteView cryptKey,
                                                  Engine::ByteView authKey, std::size_t clearPrefixLength) const {
    CheckKeys(cryptKey, authKey);
    // Keeps the slices below in bounds. Without a prefix the minimum is 16 + 32 = 48 bytes.
    if (sealed.size() < clearPrefixLength + c_IvSize + c_TagSize) {
        return std::nullopt;
    }
    const Engine::ByteView covered = sealed.first(sealed.size() - c_TagSize);
    if (!Engine::Crypto::SecretsEqual(sealed.last(c_TagSize), Engine::Crypto::HmacSha256(authKey, covered))) {
        return std::nullopt;
    }
    // For 96 sealed bytes without a prefix, `covered` is 64 bytes: the IV is the first 16 and the
    // ciphertext the other 48.
    return Engine::Crypto::DecryptAes(cryptKey, covered.subspan(clearPrefixLength, c_IvSize),
                                      covered.subspan(clearPrefixLength + c_IvSize));
}

}  // namespace Quorvel::LiteNetNetworking
