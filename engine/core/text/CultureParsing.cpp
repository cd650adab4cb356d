/*
 * Reads numbers written by a culture's rules, giving nothing for text that does not qualify.
 * ToPlainNumber takes the text apart from the left with a NumberScanner and rewrites it in one
 * neutral form, which ReadInteger evaluates through Digits and ReadReal through std::from_chars.
 * The scanning steps depend on their order, because a piece once taken is gone, and anything left
 * over at the end makes the text invalid.
 */
#include <charconv>
#include <limits>

#include "engine/core/text/Culture.h"
#include "engine/core/text/Digits.h"
#include "engine/core/text/Strings.h"

namespace Engine {
namespace {

/// Takes a number apart from the left.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : m_Rest(text) {}

    bool AtEnd() const { return m_Rest.empty(); }

    bool Skip(std::string_view expected) {
        // An empty expected text counts as not found; with an empty group separator the grouping
        // loop would otherwise never end.
        const bool found = !expected.empty() && m_Rest.starts_with(expected);
        m_Rest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    /// "-", "+" or nothing.
    std::string_view TakeSign() { return Skip("-") ? "-" : (Skip("+") ? "+" : ""); }

    std::string TakeDigits() {
        const std::string_view digits = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789"));
        m_Rest.remove_prefix(digits.size());
        return std::string(digits);
    }

private:
    // Only a view, so the text must outlive the scanner.
    std::string_view m_Rest;
};

/// Rewrites a culture's number in the form "-123.45e6".
std::optional<std::string> ToPlainNumber(std::string_view text, NumberStyle style, const NumberSymbols& symbols) {
    constexpr std::size_t c_MaxExponentDigits = 4;
    const std::string trimmed = Strings::Trim(text, " \t\n\v\f\r");
    NumberScanner scanner(trimmed);
    const bool bracketed = style == NumberStyle::Any && scanner.Skip("(");
    std::string_view sign = bracketed ? "-" : scanner.TakeSign();

    // Nobody types the no-break spaces that some cultures group with.
    const bool groupsBySpace = Strings::IsBlank(symbols.groupSeparator);
    std::string whole = scanner.TakeDigits();
    // Comparing styles relies on the order of NumberStyle. Separators may stand anywhere after the
    // first digit, so "1,2345" reads as 12345 where "," groups.
    while (style >= NumberStyle::Grouped && !whole.empty() &&
           (scanner.Skip(symbols.groupSeparator) || (groupsBySpace && scanner.Skip(" ")))) {
        whole += scanner.TakeDigits();
    }
    const bool real = style >= NumberStyle::Float;
    const std::string fraction = real && scanner.Skip(symbols.decimalSeparator) ? scanner.TakeDigits() : "";

    std::string exponent = "0";
    if (real && (scanner.Skip("e") || scanner.Skip("E"))) {
        exponent = scanner.TakeSign();
        const std::string digits = scanner.TakeDigits();
        // The limit keeps the exponent small enough for the int arithmetic in Digits.
        if (digits.empty() || digits.size() > c_MaxExponentDigits) {
            return std::nullopt;
        }
        exponent += digits;
    }
    // A trailing sign counts only when none came before, so "5-" is -5 but "-5-" fails at the end
    // check.
    if (style == NumberStyle::Any && sign.empty()) {
        sign = scanner.TakeSign();
    }
    if ((whole.empty() && fraction.empty()) || (bracketed && !scanner.Skip(")")) || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // The added zeros put a digit on both sides of the point: ".5" becomes "0.50e0" and "5."
    // becomes "05.0e0". A plus sign is dropped, as std::from_chars refuses a leading one.
    return fmt::format("{}0{}.{}0e{}", sign == "-" ? "-" : "", whole, fraction, exponent);
}

// Goes through Digits so that decimals and exponents are accepted while the value is whole: with
// the Float style "1.5e2" gives 150 and "1.5" nothing. A value beyond the type fails in
// std::from_chars, as does a negative one for an unsigned type.
template <std::integral Integer>
std::optional<Integer> ReadInteger(std::string_view text, NumberStyle style, const NumberSymbols& symbols) {
    const std::optional<std::string> plain = ToPlainNumber(text, style, symbols);
    if (!plain) {
        return std::nullopt;
    }
    const Digits digits(*plain);
    const std::string whole = (digits.IsNegative() ? "-" : "") + digits.Whole(1);
    Integer value = 0;
    const bool fits = std::from_chars(whole.data(), whole.data() + whole.size(), value).ec == std::errc();
    return fits && digits.Fraction(0).empty() ? std::optional(value) : std::nullopt;
}

template <std::floating_point Real>
std::optional<Real> ReadReal(std::string_view text, NumberStyle style, const NumberSymbols& symbols) {
    using Limits = std::numeric_limits<Real>;
    const std::optional<std::string> plain = ToPlainNumber(text, style, symbols);
    if (!plain) {
        const std::string word = Strings::Trim(text);
        if (word == "Infinity" || word == "-Infinity") {
            return word == "Infinity" ? Limits::infinity() : -Limits::infinity();
        }
        return word == "NaN" ? std::optional(Limits::quiet_NaN()) : std::nullopt;
    }
    // A number too small for the type leaves the zero in place; one too large is an error.
    Real value = 0;
    const bool fits = std::from_chars(plain->data(), plain->data() + plain->size(), value).ec == std::errc();
    // std::from_chars reports both ends of the range with the same error, so the exponent tells
    // them apart: "1e-999" gives 0, "1e999" nothing.
    return fits || Digits(*plain).Exponent() < 0 ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> Culture::ParseInt64(std::string_view text, NumberStyle style) const {
    return ReadInteger<std::int64_t>(text, style, m_Symbols);
}

std::optional<std::uint64_t> Culture::ParseUInt64(std::string_view text, NumberStyle style) const {
    return ReadInteger<std::uint64_t>(text, style, m_Symbols);
}

std::optional<float> Culture::ParseFloat(std::string_view text, NumberStyle style) const {
    return ReadReal<float>(text, style, m_Symbols);
}

std::optional<double> Culture::ParseDouble(std::string_view text, NumberStyle style) const {
    return ReadReal<double>(text, style, m_Symbols);
}

}  // namespace Engine
