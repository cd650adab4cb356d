/*
 * Converts decimal numbers between text, 64-bit integers and a 96-bit magnitude with a scale and a
 * sign. Parse builds the magnitude digit by digit through MultiplyAdd, and ToString takes a copy
 * of it apart again through DivideByTen. Both helpers treat words[0] as the lowest 32 bits.
 * Nothing is rounded: text that does not fit is refused.
 */
#include "sdk/core/helpers/Decimal.h"

#include <algorithm>

namespace Kavrin {
namespace {

using Integer = std::array<std::uint32_t, 3>;

bool IsZero(const Integer& words) {
    return words[0] == 0 && words[1] == 0 && words[2] == 0;
}

// Divides the 96-bit integer by ten in place and returns the remainder, from the high word down.
int DivideByTen(Integer& words) {
    std::uint64_t remainder = 0;
    for (int i = 2; i >= 0; --i) {
        // The remainder is at most 9, so current stays below 10 * 2^32 and the quotient fits one
        // word. For 2^32, held as {0, 1, 0}, the middle word leaves 1 and the low word becomes
        // 429496729 with remainder 6.
        const std::uint64_t current = (remainder << 32) | words[static_cast<std::size_t>(i)];
        words[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(current / 10);
        remainder = current % 10;
    }
    return static_cast<int>(remainder);
}

// Multiplies by ten and adds the digit; false when the result needs more than 96 bits.
bool MultiplyAdd(Integer& words, int digit) {
    std::uint64_t carry = static_cast<std::uint64_t>(digit);
    for (std::uint32_t& word : words) {
        const std::uint64_t current = std::uint64_t{word} * 10 + carry;
        word = static_cast<std::uint32_t>(current);
        carry = current >> 32;
    }
    // A carry left after the high word is the overflow. The words have already changed by then, so
    // the caller must drop them.
    return carry == 0;
}

}  // namespace

Decimal::Decimal(Integer words, int scale, bool negative)
    : m_Words(words), m_Scale(std::clamp(scale, 0, c_MaxScale)), m_Negative(negative) {}

Decimal::Decimal(std::int64_t units, int scale) : m_Scale(std::clamp(scale, 0, c_MaxScale)), m_Negative(units < 0) {
    // The magnitude of the most negative value does not fit an int64, so it is taken unsigned.
    const std::uint64_t magnitude =
        units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    m_Words = {static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32), 0};
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Integer words{};
    int scale = 0;
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (!MultiplyAdd(words, c - '0')) {
            return std::nullopt;
        }
        digits = true;
        scale += point ? 1 : 0;
    }
    // Tested before construction, as the constructor would clamp a larger scale and so change the
    // number. A lone "." has no digit and is refused, while "5." and ".5" pass.
    if (!digits || scale > c_MaxScale) {
        return std::nullopt;
    }
    return Decimal(words, scale, negative);
}

std::uint32_t Decimal::Flags() const {
    // Scale 2 with a minus gives 0x80020000. A zero parsed from "-0" keeps its sign bit here,
    // although ToString drops it.
    return (static_cast<std::uint32_t>(m_Scale) << 16) | (m_Negative ? 0x80000000U : 0U);
}

std::string Decimal::ToString() const {
    Integer words = m_Words;
    const bool zero = IsZero(words);
    std::string digits;
    while (!IsZero(words)) {
        digits += static_cast<char>('0' + DivideByTen(words));
    }
    // The digits are still lowest first, so zeros added here end up in front. 1 with scale 3
    // becomes "1000", then "0001", then "0.001"; a zero of scale 0 gets its single "0" here.
    while (static_cast<int>(digits.size()) <= m_Scale) {
        digits += '0';
    }
    std::reverse(digits.begin(), digits.end());
    if (m_Scale > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(m_Scale), 1, '.');
    }
    return m_Negative && !zero ? "-" + digits : digits;
}

}  // namespace Kavrin
