#include "framework/crypto/Crypto.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"

namespace ZADidaz {

namespace {

constexpr int c_ShiftCountMask = 31;

std::uint32_t MaskOfWidth(int bitLength) {
    return (1u << (bitLength & c_ShiftCountMask)) - 1u;
}

}  // namespace

std::string Crypto::GetMd5(std::string_view input) {
    return Engine::Strings::ToHex(Engine::Crypto::Md5(Engine::Encoding::Ascii().GetBytes(input)));
}

bool Crypto::VerifyMd5(std::string_view input, std::string_view md5) {
    return Engine::Strings::EqualsIgnoreCase(GetMd5(input), md5);
}

std::string Crypto::EncodeVigenere(std::string_view text, std::string_view key, int lastCharBitLength,
                                   int charBitLength) {
    return Vigenere(EDirection::Encode, text, key, lastCharBitLength, charBitLength);
}

std::string Crypto::DecodeVigenere(std::string_view text, std::string_view key, int lastCharBitLength,
                                   int charBitLength) {
    return Vigenere(EDirection::Decode, text, key, lastCharBitLength, charBitLength);
}

std::string Crypto::Vigenere(EDirection direction, std::string_view text, std::string_view key, int lastCharBitLength,
                             int charBitLength) {
    if (charBitLength < lastCharBitLength) {
        throw std::out_of_range("lastCharBitLength must be less or egal to " + std::to_string(charBitLength));
    }
    if (key.empty() || charBitLength < 1 || charBitLength > 16) {
        throw std::out_of_range("The cipher needs a key, and a charBitLength from 1 to 16");
    }

    const int modulus = static_cast<int>(MaskOfWidth(charBitLength));
    std::u16string shifts = Engine::Utf16::FromUtf8(key);
    shifts.back() = LeftOverlay(shifts.back(), shifts.front(), lastCharBitLength, charBitLength);

    std::u16string units = Engine::Utf16::FromUtf8(text);
    for (std::size_t at = 0; at < units.size(); ++at) {
        const int shift = shifts[at % shifts.size()];
        const int shifted = direction == EDirection::Encode ? units[at] + shift : modulus + units[at] - shift;
        units[at] = static_cast<char16_t>(shifted % modulus);

        // In place: the last character takes its bits from the first as already rotated.
        for (std::size_t p = 0; p < shifts.size(); ++p) {
            shifts[p] = LeftShift(shifts[p], shifts[(p + 1) % shifts.size()], lastCharBitLength, charBitLength);
        }
    }
    return Engine::Utf16::ToUtf8(units);
}

char16_t Crypto::LeftOverlay(char16_t first, char16_t second, int bitOffset, int charBitLength) {
    const std::uint32_t high = first & ~MaskOfWidth(charBitLength - bitOffset);
    const std::uint32_t low = std::uint32_t{second} >> (bitOffset & c_ShiftCountMask);
    return static_cast<char16_t>((high | low) & MaskOfWidth(charBitLength));
}

char16_t Crypto::LeftShift(char16_t first, char16_t second, int bitOffset, int charBitLength) {
    const std::uint32_t high = std::uint32_t{first} << ((charBitLength - bitOffset) & c_ShiftCountMask);
    const std::uint32_t low = std::uint32_t{second} >> (bitOffset & c_ShiftCountMask);
    return static_cast<char16_t>((high | low) & MaskOfWidth(charBitLength));
}

}  // namespace ZADidaz
