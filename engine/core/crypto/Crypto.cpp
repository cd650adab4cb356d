#include "engine/core/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string("OpenSSL cannot ") + what);
    }
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) == 1, "make a digest");
    return digest;
}

const EVP_CIPHER* TripleDesFor(ByteView key) {
    if (key.size() != 16 && key.size() != 24) {
        throw std::invalid_argument("A triple DES key has 16 or 24 bytes");
    }
    return key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
}

const EVP_CIPHER* AesFor(ByteView key, ByteView iv) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (std::ssize(key) == EVP_CIPHER_get_key_length(cipher) &&
            std::ssize(iv) == EVP_CIPHER_get_iv_length(cipher)) {
            return cipher;
        }
    }
    throw std::invalid_argument("An AES key has 16, 24 or 32 bytes, and its IV 16");
}

std::optional<Bytes> RunCipher(const EVP_CIPHER* cipher, Direction direction, ByteView key, ByteView iv,
                               ByteView input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), static_cast<int>(direction)) == 1,
            "start a cipher");

    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1) {
        // Left in the thread's queue, the error would be taken for one of the next TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha1(ByteView data) {
    return Digest(EVP_sha1(), data);
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes tag(EVP_MD_get_size(EVP_sha256()));
    const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
    Require(HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(), tag.data(), nullptr) !=
                nullptr,
            "make an HMAC");
    return tag;
}

bool SecretsEqual(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(count == 0 || RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "make random bytes");
    return bytes;
}

Bytes EncryptTripleDes(ByteView key, ByteView plain) {
    return RunCipher(TripleDesFor(key), Direction::Encrypt, key, {}, plain).value();
}

std::optional<Bytes> DecryptTripleDes(ByteView key, ByteView cipher) {
    return RunCipher(TripleDesFor(key), Direction::Decrypt, key, {}, cipher);
}

Bytes EncryptAes(ByteView key, ByteView iv, ByteView plain) {
    return RunCipher(AesFor(key, iv), Direction::Encrypt, key, iv, plain).value();
}

std::optional<Bytes> DecryptAes(ByteView key, ByteView iv, ByteView cipher) {
    return RunCipher(AesFor(key, iv), Direction::Decrypt, key, iv, cipher);
}

}  // namespace Engine::Crypto
