#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/text/SystemLanguage.h"

namespace Engine {

/// A malformed number, date or composite format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a number's text may hold. Each style allows all that those before it do.
enum class NumberStyle {
    Integer,  // white space around it, a leading sign
    Float,    // a decimal separator, an exponent
    Grouped,  // group separators
    Any,      // a trailing sign, parentheses for a negative number
};

/// How a culture writes numbers. The defaults are the invariant culture's.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string percentPrefix;
    std::string percentSuffix = " %";
};

/// One value for a composite format: a number, a text, or a truth value ("True", "False").
class FormatArgument {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string>;

    template <std::signed_integral Integer>
    FormatArgument(Integer value) : m_Value(std::int64_t{value}) {}
    template <std::unsigned_integral Integer>
    FormatArgument(Integer value) : m_Value(std::uint64_t{value}) {}
    FormatArgument(float value) : m_Value(value) {}
    FormatArgument(double value) : m_Value(value) {}
    FormatArgument(bool value) : m_Value(std::string(value ? "True" : "False")) {}
    FormatArgument(char value) : m_Value(std::string(1, value)) {}
    FormatArgument(const char* text) : m_Value(std::string(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(std::string text) : m_Value(std::move(text)) {}

    const Value& Get() const { return m_Value; }

private:
    Value m_Value;
};

/// Writes, reads and orders text the way one language and region does. Cultures live as long as the process and
/// never change, so hold them by reference or pointer and use them from any thread.
class Culture {
public:
    /// For files and the wire: the same on every device.
    static const Culture& Invariant();
    /// That of the device's language, until another is set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    /// By a name such as "fr-FR"; the empty name is the invariant culture. For an unknown name Find gives null and
    /// Named throws std::invalid_argument.
    static const Culture* Find(std::string_view name);
    static const Culture& Named(std::string_view name);
    /// The invariant culture for Unknown.
    static const Culture& ForLanguage(SystemLanguage language);

    Culture(std::string name, NumberSymbols symbols) : m_Name(std::move(name)), m_Symbols(std::move(symbols)) {}
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    const std::string& Name() const { return m_Name; }
    const NumberSymbols& Symbols() const { return m_Symbols; }

    /// A format is a letter, in either case, with an optional precision:
    ///   G  general, also the empty format: 7 digits of a float, 15 of a double, "1E-05" when very small or large
    ///   R  as G, with as many digits as it takes to read the same value back
    ///   F  fixed decimals; N  the same, grouped; P  as N, in percent (2 decimals unless given)
    ///   E  scientific; D, X  an integer in decimal or hexadecimal, padded with zeros
    /// or a pattern such as "0.0", "00", "#,##0.##" or "0%". Halves round away from zero. Throws FormatError.
    std::string Format(const FormatArgument& value, std::string_view format = {}) const;

    /// Fills in "{index[,width][:format]}"; "{{" and "}}" are braces. Throws FormatError, also for a missing argument.
    template <typename... Arguments>
    std::string FormatComposite(std::string_view format, const Arguments&... arguments) const {
        return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
    }
    std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) const;

    /// Nothing for text that is no such number, or one out of the type's range.
    template <std::integral Integer = int>
    std::optional<Integer> ParseInt(std::string_view text, NumberStyle style = NumberStyle::Integer) const {
        const auto narrow = [](auto wide) {
            return wide && std::in_range<Integer>(*wide) ? std::optional(static_cast<Integer>(*wide)) : std::nullopt;
        };
        if constexpr (std::signed_integral<Integer>) {
            return narrow(ParseInt64(text, style));
        } else {
            return narrow(ParseUInt64(text, style));
        }
    }
    std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style = NumberStyle::Integer) const;
    std::optional<std::uint64_t> ParseUInt64(std::string_view text, NumberStyle style = NumberStyle::Integer) const;
    /// These also read "NaN", "Infinity" and "-Infinity".
    std::optional<float> ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Grouped) const;
    std::optional<double> ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Grouped) const;

    /// Dictionary order: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b, bool ignoreCase = false) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

private:
    std::string m_Name;
    NumberSymbols m_Symbols;
};

}  // namespace Engine
