#pragma once

#include <optional>

#include "engine/core/text/Bytes.h"

namespace Quorvel::LiteNetNetworking {

/// Encrypt-then-MAC with AES-256-CBC and HMAC-SHA256. A sealed message is an optional clear prefix, a random IV, the
/// ciphertext and a tag over all three. Keys are 32 bytes; others throw std::invalid_argument.
class AESThenHMAC {
public:
    Engine::Bytes Encrypt(Engine::ByteView message, Engine::ByteView cryptKey, Engine::ByteView authKey,
                          Engine::ByteView clearPrefix = {}) const;
    /// Nothing when the tag is wrong; the ciphertext is not looked at then.
    std::optional<Engine::Bytes> Decrypt(Engine::ByteView sealed, Engine::ByteView cryptKey, Engine::ByteView authKey,
                                         std::size_t clearPrefixLength = 0) const;
};

}  // namespace Quorvel::LiteNetNetworking
