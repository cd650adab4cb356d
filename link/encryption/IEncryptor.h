#pragma once

#include <optional>

#include "engine/core/text/Bytes.h"

namespace Quorvel::LiteNetNetworking {

/// Protects the messages of one peer. Each call works on `size` bytes from `startIndex` on.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    virtual Engine::Bytes Encrypt(Engine::ByteView bytes, int startIndex, int size) = 0;
    /// Nothing when the data does not authenticate.
    virtual std::optional<Engine::Bytes> Decrypt(Engine::ByteView bytes, int startIndex, int size) = 0;
};

}  // namespace Quorvel::LiteNetNetworking
