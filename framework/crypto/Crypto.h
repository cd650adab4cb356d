#pragma once

#include <string>
#include <string_view>

namespace ZADidaz {

/// A digest and a keyed character shift. Both only hide a text from a glance; neither protects a secret.
class Crypto {
public:
    /// 32 lower-case hexadecimal digits over the text's ASCII form, in which every other character is "?".
    static std::string GetMd5(std::string_view input);
    /// Ignores letter case.
    static bool VerifyMd5(std::string_view input, std::string_view md5);

    /// Shifts each UTF-16 unit by the key, modulo 2^charBitLength - 1, so units of that value and above do not come
    /// back. Raises std::out_of_range for an empty key or when lastCharBitLength exceeds charBitLength.
    static std::string EncodeVigenere(std::string_view text, std::string_view key, int lastCharBitLength = 8,
                                      int charBitLength = 8);
    static std::string DecodeVigenere(std::string_view text, std::string_view key, int lastCharBitLength = 8,
                                      int charBitLength = 8);

private:
    enum class EDirection { Encode, Decode };

    static std::string Vigenere(EDirection direction, std::string_view text, std::string_view key,
                                int lastCharBitLength, int charBitLength);
    static char16_t LeftOverlay(char16_t first, char16_t second, int bitOffset, int charBitLength);
    static char16_t LeftShift(char16_t first, char16_t second, int bitOffset, int charBitLength);
};

}  // namespace ZADidaz
