/*
 * Turns numbers and texts into a culture's strings, one at a time or inside a composite format.
 * The type a value holds picks its WriteValue; a finite number becomes Digits, and its format is
 * read as a standard letter or else as a custom pattern. Both end in a NumberPattern that
 * WritePattern renders, so shifting, rounding, grouping and the sign are settled in one place;
 * hexadecimal, text and non-finite values bypass it. Precisions, indices and widths are read with
 * the invariant culture, so they mean the same under every culture.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/text/Culture.h"
#include "engine/core/text/Digits.h"
#include "engine/core/text/Strings.h"

namespace Engine {
namespace {

/// A letter with an optional precision.
struct StandardFormat {
    char letter = 'G';  // upper case
    bool lowerCase = false;
    std::optional<int> precision;
};

/// One section of a pattern such as "#,##0.00 kg".
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    // Also decides where literals go: to the prefix before the first digit symbol, to the suffix
    // after it.
    bool hasDigits = false;
    bool grouped = false;
    int wholeDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    int shift = 0;
};

// Gives nothing unless the format is a letter with at most two digits, and the caller then reads
// it as a pattern: "N2" is standard, "0.00" and "kg" are patterns. An empty format gives G without
// a precision.
std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }
    const auto letter = static_cast<unsigned char>(format.front());
    if (std::isalpha(letter) == 0 || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos) {
        return std::nullopt;
    }
    return StandardFormat{static_cast<char>(std::toupper(letter)), std::islower(letter) != 0,
                          Culture::Invariant().ParseInt(format.substr(1))};
}

NumberPattern ReadNumberPattern(std::string_view format) {
    NumberPattern pattern;
    bool inFraction = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char symbol = format[i];
        std::string& literal = pattern.hasDigits ? pattern.suffix : pattern.prefix;
        if (symbol == '0' || symbol == '#') {
            pattern.hasDigits = true;
            if (inFraction) {
                ++pattern.maxDecimals;
                // The last "0" after the point sets the minimum, so "0.0#" needs one decimal and
                // allows two.
                pattern.minDecimals = symbol == '0' ? pattern.maxDecimals : pattern.minDecimals;
            } else if (symbol == '0' || pattern.wholeDigits > 0) {
                ++pattern.wholeDigits;
            }
        } else if (symbol == '.') {
            inFraction = true;
        } else if (symbol == ',') {
            pattern.grouped = true;
        } else if (symbol == '\\' && i + 1 < format.size()) {
            literal += format[++i];
        } else if (symbol == '\'' || symbol == '"') {
            const std::size_t end = std::min(format.find(symbol, i + 1), format.size());
            literal += format.substr(i + 1, end - i - 1);
            i = end;
        } else {
            pattern.shift += symbol == '%' ? 2 : 0;
            literal += symbol;
        }
    }
    return pattern;
}

// Takes the digits by value, as it changes them. The shift comes first because rounding counts
// from the point: 0.12345 under "0.0%" becomes 12.345, then 12.3.
std::string WritePattern(Digits digits, const NumberPattern& pattern, const NumberSymbols& symbols) {
    digits.Shift(pattern.shift);
    digits.RoundToDecimals(pattern.maxDecimals);
    std::string number = digits.Whole(pattern.wholeDigits);
    // Works from right to left, so that an insertion does not move the places still to come:
    // "1234567" gets separators at 4, then at 1. The signed size keeps numbers of up to three
    // digits out of the loop.
    for (auto end = std::ssize(number) - 3; pattern.grouped && end > 0; end -= 3) {
        number.insert(end, symbols.groupSeparator);
    }
    if (const std::string fraction = digits.Fraction(pattern.minDecimals); !fraction.empty()) {
        number += symbols.decimalSeparator + fraction;
    }
    // The sign is asked for after rounding, so -0.004 with two decimals gives "0.00".
    return (digits.IsNegative() ? "-" : "") + pattern.prefix + (pattern.hasDigits ? number : "") + pattern.suffix;
}

/// Up to three sections, parted by ";", serve positive numbers, negative ones (which then get no sign) and zero.
std::string WriteCustomFormat(const Digits& digits, std::string_view format, const NumberSymbols& symbols) {
    const std::vector<std::string> sections = Strings::Split(format, ';');
    // Chosen before rounding; a missing or empty section falls back to the first, where a negative
    // number keeps its sign.
    std::size_t section = digits.IsZero() ? 2 : (digits.IsNegative() ? 1 : 0);
    if (section >= sections.size() || sections[section].empty()) {
        section = 0;
    }
    const std::string text = WritePattern(digits, ReadNumberPattern(sections[section]), symbols);
    // WritePattern has put a minus sign in front, so -5 under "0;(0)" arrives as "-(5)" and leaves
    // as "(5)".
    return section == 1 && text.starts_with('-') ? text.substr(1) : text;
}

NumberPattern FixedPattern(int minDecimals, int maxDecimals) {
    return {.hasDigits = true, .wholeDigits = 1, .minDecimals = minDecimals, .maxDecimals = maxDecimals};
}

// Rounds before it reads the exponent, since rounding can raise it: 9.996 with two decimals
// becomes 10, so the shift is -1 and the result "1.00E+001". The exponent's field is one wider
// than its digits, for the sign.
std::string WriteScientific(Digits digits, NumberPattern mantissa, const StandardFormat& format, int exponentDigits,
                            const NumberSymbols& symbols) {
    digits.RoundToDigits(mantissa.maxDecimals + 1);
    mantissa.shift = -digits.Exponent();
    mantissa.suffix = fmt::format("{}{:+0{}}", format.lowerCase ? 'e' : 'E', digits.Exponent(), exponentDigits + 1);
    return WritePattern(digits, mantissa, symbols);
}

std::string WriteGeneral(Digits digits, int precision, const StandardFormat& format, const NumberSymbols& symbols) {
    constexpr int c_LeastPlainExponent = -4;
    digits.RoundToDigits(precision);
    // The exponent after rounding decides the notation: 999.6 at precision 3 has become 1000,
    // whose exponent 3 is not below the precision, and gives "1E+03".
    if (digits.Exponent() < c_LeastPlainExponent || digits.Exponent() >= precision) {
        return WriteScientific(digits, FixedPattern(0, precision - 1), format, 2, symbols);
    }
    // With an exponent of -4 or more, the last kept digit lies within this many decimals, so none
    // is lost.
    return WritePattern(digits, FixedPattern(0, precision - c_LeastPlainExponent), symbols);
}

std::string WriteStandardFormat(const Digits& digits, const StandardFormat& format, int naturalPrecision,
                                const NumberSymbols& symbols) {
    const int decimals = format.precision.value_or(format.letter == 'E' ? 6 : 2);
    NumberPattern pattern = FixedPattern(decimals, decimals);
    switch (format.letter) {
        case 'G':
            // An empty precision compares as less than 0, so "G" and "G0" both take the natural
            // one.
            return WriteGeneral(digits, format.precision > 0 ? *format.precision : naturalPrecision, format, symbols);
        case 'E':
            return WriteScientific(digits, pattern, format, 3, symbols);
        // P builds on N, and N on F, by falling through, so the order of these cases matters.
        case 'P':
            pattern.shift = 2;
            pattern.prefix = symbols.percentPrefix;
            pattern.suffix = symbols.percentSuffix;
            [[fallthrough]];
        case 'N':
            pattern.grouped = true;
            [[fallthrough]];
        case 'F':
            return WritePattern(digits, pattern, symbols);
        default:
            throw FormatError(fmt::format("The format \"{}\" does not suit this number", format.letter));
    }
}

template <std::integral Integer>
std::string WriteValue(Integer value, std::string_view format, const NumberSymbols& symbols) {
    const Digits digits(fmt::to_string(value));
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard) {
        return WriteCustomFormat(digits, format, symbols);
    }
    const int width = standard->precision.value_or(1);
    if (standard->letter == 'D') {
        // The sign does not count towards the width: -5 under "D3" gives "-005".
        return WritePattern(digits, {.hasDigits = true, .wholeDigits = std::max(width, 1)}, symbols);
    }
    if (standard->letter == 'X') {
        // A negative number shows as its two's complement, in 32 bits when it fits.
        const auto bits =
            std::in_range<std::int32_t>(value) ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        // For example, -1 shows as FFFFFFFF, while -3000000000 needs all 64 bits and shows sixteen
        // digits.
        const std::string hex = fmt::format("{:0{}x}", bits, width);
        return standard->lowerCase ? hex : Strings::ToUpper(hex);
    }
    // One digit more than digits10 holds the type's largest values, so a plain G never makes an
    // integer scientific.
    return WriteStandardFormat(digits, *standard, std::numeric_limits<Integer>::digits10 + 1, symbols);
}

template <std::floating_point Real>
std::string WriteValue(Real value, std::string_view format, const NumberSymbols& symbols) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    constexpr int c_Natural = std::same_as<Real, float> ? 7 : 15;
    constexpr int c_Exact = std::numeric_limits<Real>::max_digits10;
    const auto scientific = [value](int precision) { return fmt::format("{:.{}e}", value, precision - 1); };

    // The digits beyond the natural ones are noise, and show only on request: 2.675f rounds as 2.675, not 2.67499995.
    std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard) {
        return WriteCustomFormat(Digits(scientific(c_Natural)), format, symbols);
    }
    // R turns into a G. The double 0.1 + 0.2 does not survive 15 digits, so it is written with 17,
    // as "0.30000000000000004".
    if (standard->letter == 'R') {
        Real readBack{};
        const std::string natural = scientific(c_Natural);
        std::from_chars(natural.data(), natural.data() + natural.size(), readBack);
        standard = StandardFormat{.precision = readBack == value ? c_Natural : c_Exact};
    }
    // The precision of E counts decimals, so the digit before the point is added: "E7" asks a
    // float for 8 digits, more than its natural 7.
    const int asked = standard->precision.value_or(0) + (standard->letter == 'E' ? 1 : 0);
    const bool exact = (standard->letter == 'G' || standard->letter == 'E') && asked > c_Natural;
    return WriteStandardFormat(Digits(scientific(exact ? c_Exact : c_Natural)), *standard, c_Natural, symbols);
}

// A text ignores its format, so "{0:N2}" with a text argument gives the text and no error.
std::string WriteValue(const std::string& text, std::string_view /*format*/, const NumberSymbols& /*symbols*/) {
    return text;
}

/// `item` is what stood between the braces.
std::string WriteCompositeItem(const Culture& culture, std::string_view item,
                               std::span<const FormatArgument> arguments) {
    // The width is looked for only before the first colon, so the comma in "0:#,##0" stays in the
    // format.
    const std::size_t colon = item.find(':');
    const std::vector<std::string> place = Strings::Split(item.substr(0, colon), ',');
    const std::optional<std::size_t> index = Culture::Invariant().ParseInt<std::size_t>(place[0]);
    const auto width = Culture::Invariant().ParseInt<std::int16_t>(place.size() > 1 ? place[1] : "0");
    if (!index || *index >= arguments.size() || !width || place.size() > 2) {
        throw FormatError(fmt::format("There is no argument for \"{{{}}}\"", item));
    }
    const std::string text = culture.Format(arguments[*index], colon == item.npos ? "" : item.substr(colon + 1));
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

}  // namespace

std::string Culture::Format(const FormatArgument& value, std::string_view format) const {
    return std::visit([&](const auto& held) { return WriteValue(held, format, m_Symbols); }, value.Get());
}

std::string Culture::FormatList(std::string_view format, std::span<const FormatArgument> arguments) const {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char symbol = format[i];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (i + 1 < format.size() && format[i + 1] == symbol) {
            // Doubled braces are tested first, so "{{0}}" gives "{0}" and uses no argument.
            text += format[++i];
        } else {
            // An item ends at the first "}", so its format cannot hold one. Inserted text is not
            // scanned again.
            const std::size_t end = format.find('}', i);
            if (symbol == '}' || end == format.npos) {
                throw FormatError(fmt::format("The braces of \"{}\" do not match", format));
            }
            text += WriteCompositeItem(*this, format.substr(i + 1, end - i - 1), arguments);
            i = end;
        }
    }
    return text;
}

}  // namespace Engine
