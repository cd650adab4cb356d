/*
 * Applies `AESThenHMAC` to a checked part of the caller's buffer, using the two stored keys.
 */
#include "link/encryption/AES256AuthEncryptor.h"

#include "link/encryption/ByteRange.h"

namespace Quorvel::LiteNetNetworking {

// Key lengths are not checked here; a wrong one throws at the first `Encrypt` or `Decrypt`.
AES256AuthEncryptor::AES256AuthEncryptor(Engine::Bytes encryptionKey, Engine::Bytes authenticationKey)
    : m_encryptionKey(std::move(encryptionKey)), m_authenticationKey(std::move(authenticationKey)) {}

Engine::Bytes AES256AuthEncryptor::Encrypt(Engine::ByteView bytes, int startIndex, int size) {
    return m_internalEncryptor.Encrypt(ByteRange(bytes, startIndex, size), m_encryptionKey, m_authenticationKey);
}

// A bad range throws, while a message that fails authentication gives an empty result.
std::optional<Engine::Bytes> AES256AuthEncryptor::Decrypt(Engine::ByteView bytes, int startIndex, int size) {
    return m_internalEncryptor.Decrypt(ByteRange(bytes, startIndex, size), m_encryptionKey, m_authenticationKey);
}

}  // namespace Quorvel::LiteNetNetworking
