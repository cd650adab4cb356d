/*
 * Holds Base64, digests, ciphers and Guid parsing against fixed expected values, and checks which
 * malformed input each of them turns down.
 */
#include "engine/core/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "engine/core/crypto/Base64.h"
#include "engine/core/crypto/Guid.h"
#include "engine/core/text/Strings.h"

namespace Engine {
namespace {

TEST(Base64, RoundTripsAndRefusesStrayCharacters) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(plain), text);
        EXPECT_EQ(Base64::DecodeText(text), plain);
    }
    // Line breaks inside the text are skipped, unlike other stray characters.
    EXPECT_EQ(Base64::DecodeText("Zm9v\r\nYg=="), "foob");
    EXPECT_EQ(Base64::EncodeUrl(Bytes{0xFB, 0xFF}), "-_8");
    EXPECT_EQ(Base64::DecodeUrl("-_8"), (Bytes{0xFB, 0xFF}));
    // Missing padding is an error here, although the URL form above does without it.
    for (const char* bad : {"Zg", "Z===", "Zg=v", "Zm9*", "Zm9v----"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

TEST(Crypto, MatchesPublishedDigests) {
    EXPECT_EQ(Strings::ToHex(Crypto::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Strings::ToHex(Crypto::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, CiphersMatchTheOpenSslCommandAndRefuseCutData) {
    // An MD5 digest serves as the key because it is 16 bytes long, which suits both ciphers.
    const Bytes key = Crypto::Md5(AsBytes("abc"));
    const Bytes iv(16, 0);
    const Bytes des = Crypto::EncryptTripleDes(key, AsBytes("microphone"));
    const Bytes aes = Crypto::EncryptAes(key, iv, AsBytes("microphone"));
    EXPECT_EQ(Base64::Encode(des), "SX6Nl+TEIaOttWLJRuApAQ==");
    EXPECT_EQ(Base64::Encode(aes), "4bRQlyMI1ENxRzO9RNYgyw==");
    EXPECT_EQ(Crypto::DecryptTripleDes(key, des), ToBytes("microphone"));
    EXPECT_EQ(Crypto::DecryptAes(key, iv, aes), ToBytes("microphone"));
    // The ten letters are padded to 16 bytes, so 15 no longer make whole blocks.
    EXPECT_FALSE(Crypto::DecryptTripleDes(key, ByteView(des).first(15)));
    // Padding adds at least one block, so empty data cannot be a result of encryption.
    EXPECT_FALSE(Crypto::DecryptAes(key, iv, {}));
    // A wrong IV is the caller's mistake and throws; bad data gives an empty result.
    EXPECT_THROW(Crypto::EncryptAes(key, {}, aes), std::invalid_argument);
}

TEST(Guid, ReadsItsOwnTextAndNoOther) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    // Braces and capitals are accepted, as are bare digits, but not a hyphen out of place.
    EXPECT_EQ(Guid::Parse("{" + Strings::ToUpper(guid.ToString()) + "}"), guid);
    EXPECT_EQ(Guid::Parse(guid.ToDigits()), guid);
    EXPECT_FALSE(Guid::Parse("-" + guid.ToDigits()));
}

}  // namespace
}  // namespace Engine
