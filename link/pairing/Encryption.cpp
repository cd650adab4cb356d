#include "link/pairing/Encryption.h"

#include "engine/core/crypto/Base64.h"
#include "engine/core/crypto/Crypto.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/storage/Settings.h"
#include "link/pairing/Base64.h"

namespace Quorvel::Companion::Encryption {
namespace {

const Engine::Setting<std::string> c_StorageKey{"pairing.storage_key", "CompanionPairing",
                                                "Sixteen characters with which the stored pairing is enciphered"};

Engine::Bytes CipherKey() {
    const std::string hash = c_StorageKey.Get();
    return Engine::Crypto::Md5(Engine::AsBytes(hash));
}

}  // namespace

std::string Encrypt(std::string_view text) {
    return Engine::Base64::Encode(Engine::Crypto::EncryptTripleDes(CipherKey(), Engine::AsBytes(text)));
}

std::string Decrypt(std::string_view text) {
    const std::string cipher = Base64::Base64Utf8Decode(text);
    const auto plain = Engine::Crypto::DecryptTripleDes(CipherKey(), Engine::AsBytes(cipher));
    if (!plain) {
        throw Engine::DataError("The stored value does not decipher");
    }
    return Engine::ToText(*plain);
}

}  // namespace Quorvel::Companion::Encryption
