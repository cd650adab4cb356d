/*
 * Converts between numbers, flags and dates, and sums up the bytes of serialised lists. Narrowing
 * to a smaller integer clamps and logs instead of wrapping, and the date helpers measure from an
 * origin that must be the same in both directions.
 */
#include "framework/system/SystemExtensions.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <numeric>

#include "engine/core/math/Mathf.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/TypedBinarySerializer.h"

namespace ZADidaz::SystemExtensions {

namespace {

// Accepts 0 to 9 decimals; anything else, negatives included, makes at() throw.
double PowerOfTen(int decimals) {
    constexpr std::array c_Powers = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return c_Powers.at(static_cast<std::size_t>(decimals));
}

template <typename T>
T ClampWithWarning(int value, std::string_view kindWord) {
    // For a byte, 300 becomes 255 with an overflow warning and -5 becomes 0 with an underflow
    // warning.
    const int clamped = std::clamp<int>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (clamped != value) {
        QBLog::Log("Warning", fmt::format("{} {} - {}", kindWord, value < clamped ? "underflow" : "overflow", value));
    }
    return static_cast<T>(clamped);
}

}  // namespace

// Scales in double before rounding: 1.25 with one decimal is 12.5, and half to even gives 12.
int ToInt(float value, int decimals) {
    return Engine::Mathf::SaturateToInt(Engine::Mathf::RoundHalfEven(value * PowerOfTen(decimals)));
}

float ToFloat(int value, int decimals) {
    return static_cast<float>(value) / static_cast<float>(PowerOfTen(decimals));
}

std::uint8_t ToByte(int value) {
    return ClampWithWarning<std::uint8_t>(value, "byte");
}

std::uint8_t ToByte(std::int16_t value) {
    // Widening to int selects the int overload; without it the function would call itself.
    return ToByte(int{value});
}

std::int16_t ToShort(int value) {
    return ClampWithWarning<std::int16_t>(value, "short");
}

bool ToBool(int value) {
    return value != 0;
}

int ToInt(bool value) {
    return value ? 1 : 0;
}

std::uint8_t ToByte(bool value) {
    return value ? 1 : 0;
}

Engine::DateTime TimeOrigin() {
    // The epoch is expressed in local time, so it pairs with local dates.
    return Engine::DateTime::UnixEpoch().ToLocalTime();
}

double TotalSeconds(const Engine::DateTime& dateTime, const Engine::DateTime& origin) {
    return (dateTime - origin).TotalSeconds();
}

double TotalMilliseconds(const Engine::DateTime& dateTime, const Engine::DateTime& origin) {
    return (dateTime - origin).TotalMilliseconds();
}

Engine::DateTime ToDateTimeFromSeconds(double seconds, const Engine::DateTime& origin) {
    return origin.AddSeconds(seconds);
}

Engine::DateTime ToDateTimeFromMilliseconds(double milliseconds, const Engine::DateTime& origin) {
    return origin.AddMilliseconds(milliseconds);
}

int Checksum(const ArrayListPtr& list) {
    return list ? Checksum(*list) : 0;
}

int Checksum(const ArrayList& list) {
    const ByteArray bytes = Data::TypedBinarySerializer::ToBinary(list);
    // The unsigned start value makes a large sum wrap in a defined way. Bytes are only added, so
    // their order does not affect the result.
    return static_cast<int>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

}  // namespace ZADidaz::SystemExtensions
