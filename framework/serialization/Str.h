#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "framework/data/Value.h"

namespace ZADidaz::Data {

/// Small conversions between values and text.
class Str {
public:
    using OptionalDate = std::optional<Engine::DateTime>;

    /// Members are separated by commas, a rotation's as x, y, z, w. The wrong number of them gives the default.
    static Engine::Vector2 FromString(std::string_view text, const Engine::Vector2& defaultValue);
    static Engine::Vector3 FromString(std::string_view text, const Engine::Vector3& defaultValue);
    static Engine::Quaternion FromString(std::string_view text, const Engine::Quaternion& defaultValue);
    static std::int32_t FromString(std::string_view text, std::int32_t defaultValue);
    static std::int64_t FromString(std::string_view text, std::int64_t defaultValue);
    static float FromString(std::string_view text, float defaultValue);
    /// "2024-05-01T10:20:30", with or without a final "Z". No time zone is applied in either direction.
    static OptionalDate FromString(std::string_view text, const OptionalDate& defaultValue);

    /// In the invariant culture, so that FromString reads them back everywhere.
    static std::string ToString(const Engine::Vector2& value);
    static std::string ToString(const Engine::Vector3& value);
    static std::string ToString(const Engine::Quaternion& value);
    static std::string ToString(const OptionalDate& value);

    /// The format gets the minutes and the seconds.
    static std::string ToStringTimer(int seconds, std::string_view format = "{0}:{1}");
    static std::string ToStringTimerHMS(int seconds, bool forceHours);

    /// The names of the markup tags, each once. A closing tag counts as the empty name.
    static std::vector<std::string> RetrieveFlags(std::string_view text);

    /// Each UTF-16 unit as three decimal digits; one above 999 takes more and cannot be read back.
    static std::string FormatCharToNumeric(std::string_view text);
    /// Raises std::invalid_argument unless the length is a multiple of 3.
    static std::string FormatNumericToChar(std::string_view text);

    static bool CheckEmailValidity(std::string_view text);
    /// Resolves \uXXXX. Raises FormatError when the four letters or digits are not hexadecimal.
    static std::string DecodeUnicode(std::string_view text);
    static std::string AlphabeticalSort(std::string_view text);

    /// `name="value" `, unescaped.
    static std::string FormatXmlParameter(std::string_view name, const Value& value);
};

}  // namespace ZADidaz::Data
