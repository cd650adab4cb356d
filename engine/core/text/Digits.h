#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A finite number as decimal digits, the form in which number formats round it.
class Digits {
public:
    /// From "-123", "1.25" or "1.25e-07".
    explicit Digits(std::string_view text);

    bool IsZero() const { return m_Digits.empty(); }
    /// A number that was rounded to zero is not negative.
    bool IsNegative() const { return m_Negative && !IsZero(); }
    /// The power of ten of the first digit.
    int Exponent() const { return IsZero() ? 0 : m_Point - 1; }

    /// Multiplies by a power of ten.
    void Shift(int places) { m_Point += places; }
    /// Both take halves away from zero.
    void RoundToDigits(int count);
    void RoundToDecimals(int count) { RoundToDigits(m_Point + count); }

    /// The digits before and after the point, with zeros added up to the given count.
    std::string Whole(int minDigits) const;
    std::string Fraction(int minDigits) const;

private:
    void DropTrailingZeros();

    std::string m_Digits;  // neither starts nor ends with a zero
    int m_Point = 0;       // how many of them stand before the point
    bool m_Negative = false;
};

}  // namespace Engine
