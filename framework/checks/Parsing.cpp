/*
 * Turns loosely written numbers into values and trims or indents text. Each number parser first
 * normalises its text with InvariantDigits, then parses it in the invariant culture, and leaves
 * logging and the default to ParsedOrDefault. The log shows the caller's original text, not the
 * normalised one.
 */
#include "framework/checks/Parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::EngineExtensions {
namespace {

constexpr std::string_view c_InvariantCurrencySymbol = "¤";

// "¤12,5" becomes "12.5".
std::string InvariantDigits(std::string_view text) {
    return Engine::Strings::Replace(Engine::Strings::Replace(text, ",", "."), c_InvariantCurrencySymbol, "");
}

template <class Number>
Number ParsedOrDefault(std::optional<Number> parsed, std::string_view kind, std::string_view text,
                       Number defaultValue) {
    if (!parsed) {
        QBLog::Log("Error", fmt::format("Unable to Parse {} from string: {}", kind, Engine::Strings::Excerpt(text)));
    }
    return parsed.value_or(defaultValue);
}

}  // namespace

// "A.B.C" gives "C", a name without a dot comes back whole, and one ending in a dot gives an empty
// string.
std::string ClassNameClean(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string LimitDecimalPrecision(std::string_view text, char decimalChar, int decimalPrecision) {
    const size_t point = text.find(decimalChar);
    if (decimalPrecision < 0 || point == std::string_view::npos) {
        return std::string(text);
    }
    // The cut may reach past the end; substr then takes what is there. For "3.14", precision 1
    // gives "3.1", and precision 0 leaves "3.", which becomes "3.0" below.
    std::string cut(text.substr(0, point + 1 + decimalPrecision));
    if (cut.ends_with(decimalChar)) {
        cut += '0';
    }
    return cut;
}

int ParseInt(std::string_view text, int defaultValue) {
    const auto parsed = Engine::Culture::Invariant().ParseInt(InvariantDigits(text), Engine::NumberStyle::Any);
    return ParsedOrDefault(parsed, "int", text, defaultValue);
}

// Reads a whole number despite the float result, with 0 as the default.
float ParseInt(std::string_view text) {
    return static_cast<float>(ParseInt(text, 0));
}

float ParseFloat(std::string_view text, float defaultValue) {
    const auto parsed = Engine::Culture::Invariant().ParseFloat(InvariantDigits(text), Engine::NumberStyle::Any);
    return ParsedOrDefault(parsed, "float", text, defaultValue);
}

double ParseDouble(std::string_view text, double defaultValue) {
    const auto parsed = Engine::Culture::Invariant().ParseDouble(InvariantDigits(text), Engine::NumberStyle::Any);
    return ParsedOrDefault(parsed, "double", text, defaultValue);
}

std::string IndentLine(std::string_view text, int indentLevel, bool addNewLine) {
    // A negative level must be raised to 0, since as a string length it would turn into a huge
    // unsigned count.
    return std::string(std::max(indentLevel, 0), '\t').append(text).append(addNewLine ? "\n" : "");
}

}  // namespace ZADidaz::EngineExtensions
