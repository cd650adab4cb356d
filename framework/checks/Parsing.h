#pragma once

#include <string>
#include <string_view>

namespace ZADidaz::EngineExtensions {

/// What follows the last dot.
std::string ClassNameClean(std::string_view name);

/// Cuts a number's text after that many decimals, without rounding, and never leaves a bare decimal character. A
/// negative precision cuts nothing.
std::string LimitDecimalPrecision(std::string_view text, char decimalChar, int decimalPrecision);

/// These read any style of number in the invariant culture, a comma counting as a decimal point. A text that is no
/// number is logged and gives the default.
int ParseInt(std::string_view text, int defaultValue);
float ParseFloat(std::string_view text, float defaultValue = 0.0f);
double ParseDouble(std::string_view text, double defaultValue = 0.0);
float ParseInt(std::string_view text);

/// Indents with tabs.
std::string IndentLine(std::string_view text, int indentLevel, bool addNewLine = true);

}  // namespace ZADidaz::EngineExtensions
