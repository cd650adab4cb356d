/*
 * Rounds and splits a number as decimal text, so that binary error plays no part in it. The value
 * is the digits read as a fraction, 0.ddd, times ten to the power m_Point. Parsing and rounding
 * both leave digits without a zero at either end; zero itself is the empty string, whatever
 * m_Point holds.
 */
#include "engine/core/text/Digits.h"

#include <algorithm>

#include "engine/core/text/Strings.h"

namespace Engine {

Digits::Digits(std::string_view text) : m_Negative(text.starts_with('-')) {
    text.remove_prefix(m_Negative ? 1 : 0);
    const std::size_t exponent = text.find('e');
    const std::string_view mantissa = text.substr(0, exponent);
    m_Point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (exponent != std::string_view::npos) {
        m_Point += std::stoi(std::string(text.substr(exponent + 1)));
    }
    for (const char digit : mantissa) {
        if (digit == '0' && m_Digits.empty()) {
            // A leading zero only moves the point: "0.05" keeps "5" with m_Point -1.
            --m_Point;
        } else if (digit != '.') {
            m_Digits.push_back(digit);
        }
    }
    DropTrailingZeros();
}

// A negative count, as for 0.001 with one decimal, leaves zero. Rounding up carries through nines:
// 9.96 with one decimal becomes "1" with m_Point 2, which is 10.
void Digits::RoundToDigits(int count) {
    if (count >= std::ssize(m_Digits)) {
        return;
    }
    const bool up = count >= 0 && m_Digits[count] >= '5';
    m_Digits.resize(std::max(count, 0));
    if (!up) {
        DropTrailingZeros();
        return;
    }
    m_Digits.erase(m_Digits.find_last_not_of('9') + 1);
    if (m_Digits.empty()) {
        m_Digits = "1";
        ++m_Point;
    } else {
        ++m_Digits.back();
    }
}

std::string Digits::Whole(int minDigits) const {
    std::string whole = m_Digits;
    whole.resize(IsZero() ? 0 : std::max(m_Point, 0), '0');
    return Strings::PadLeft(whole, minDigits, '0');
}

std::string Digits::Fraction(int minDigits) const {
    std::string fraction;
    if (!IsZero() && m_Point < std::ssize(m_Digits)) {
        fraction = m_Point < 0 ? std::string(-m_Point, '0') + m_Digits : m_Digits.substr(m_Point);
    }
    return Strings::PadRight(fraction, minDigits, '0');
}

void Digits::DropTrailingZeros() {
    m_Digits.erase(m_Digits.find_last_not_of('0') + 1);
}

}  // namespace Engine
