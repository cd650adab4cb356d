#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/text/Bytes.h"

/// Digests and ciphers. Pass text through AsBytes; Strings::ToHex prints a digest. Any thread.
namespace Engine::Crypto {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// Takes the same time wherever the two differ.
bool SecretsEqual(ByteView a, ByteView b);
/// Fit for keys.
Bytes RandomBytes(std::size_t count);

// The ciphers pad by PKCS #7. A key or an IV of the wrong size throws std::invalid_argument. Decrypting gives nothing
// when the length or the padding is wrong, which is what a wrong key mostly leads to.

/// ECB mode, with a key of 16 or 24 bytes.
Bytes EncryptTripleDes(ByteView key, ByteView plain);
std::optional<Bytes> DecryptTripleDes(ByteView key, ByteView cipher);

/// CBC mode, with a key of 16, 24 or 32 bytes and an IV of 16.
Bytes EncryptAes(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> DecryptAes(ByteView key, ByteView iv, ByteView cipher);

}  // namespace Engine::Crypto
