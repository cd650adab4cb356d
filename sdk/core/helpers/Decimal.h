#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavrin {

/// A decimal number as the back end's logs carry it: a 96-bit unsigned integer, the power of ten (0 to 28) that it
/// is divided by, and a sign. 1.50 and 1.5 are different values of the same number, as the scale is kept.
class Decimal {
public:
    static constexpr int c_MaxScale = 28;

    constexpr Decimal() = default;
    /// `words` are the integer's low, middle and high 32 bits. A scale outside 0 to 28 is clamped.
    Decimal(std::array<std::uint32_t, 3> words, int scale, bool negative);
    /// `units` divided by 10 to the `scale`: Decimal(-1250, 3) is -1.250.
    Decimal(std::int64_t units, int scale = 0);

    /// Digits with an optional sign and point, as "-12.50"; none for other text, more than 28 decimals or an
    /// integer beyond 96 bits.
    static std::optional<Decimal> Parse(std::string_view text);

    const std::array<std::uint32_t, 3>& Words() const { return m_Words; }
    int Scale() const { return m_Scale; }
    bool IsNegative() const { return m_Negative; }
    /// The scale in bits 16 to 23 and the sign in bit 31, as the binary form stores them.
    std::uint32_t Flags() const;

    /// Invariant text with every decimal of the scale: "-12.50", "0.001"; a zero is never negative.
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;

private:
    std::array<std::uint32_t, 3> m_Words{};
    int m_Scale = 0;
    bool m_Negative = false;
};

}  // namespace Kavrin
