/*
 * Binds one pair of keys to the sealing scheme, so callers of the interface pass only bytes and a
 * range.
 */
#pragma once

#include "link/encryption/AESThenHMAC.h"
#include "link/encryption/IEncryptor.h"

namespace Quorvel::LiteNetNetworking {

/// Seals a peer's messages with two 32-byte keys.
class AES256AuthEncryptor : public IEncryptor {
public:
    // Both parameters have the same type, so swapped keys still compile but no longer match the
    // peer's.
    AES256AuthEncryptor(Engine::Bytes encryptionKey, Engine::Bytes authenticationKey);

    Engine::Bytes Encrypt(Engine::ByteView bytes, int startIndex, int size) override;
    std::optional<Engine::Bytes> Decrypt(Engine::ByteView bytes, int startIndex, int size) override;

private:
    Engine::Bytes m_encryptionKey;
    Engine::Bytes m_authenticationKey;
    AESThenHMAC m_internalEncryptor;
};

}  // namespace Quorvel::LiteNetNetworking
