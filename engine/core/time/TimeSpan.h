/*
 * Wraps one signed 64-bit tick count from which the components, totals and comparisons are worked
 * out on demand. The constexpr members work on the count directly, while the factories from
 * doubles and the arithmetic operators end in functions that clamp to the 64-bit range.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace Engine {

/// A signed duration in ticks of 100 ns. Arithmetic that would overflow stops at MinValue or MaxValue.
class TimeSpan {
public:
    // Each unit builds on the one before: a second is 10,000,000 ticks, a day 864,000,000,000.
    static constexpr std::int64_t c_TicksPerMillisecond = 10'000;
    static constexpr std::int64_t c_TicksPerSecond = 1000 * c_TicksPerMillisecond;
    static constexpr std::int64_t c_TicksPerMinute = 60 * c_TicksPerSecond;
    static constexpr std::int64_t c_TicksPerHour = 60 * c_TicksPerMinute;
    static constexpr std::int64_t c_TicksPerDay = 24 * c_TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer is not silently taken for ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
    // The number of arguments decides what the first one means: (1, 2, 3) starts with hours, (1,
    // 2, 3, 4) with days.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    /// These round to a whole millisecond.
    static TimeSpan FromDays(double days) { return FromHours(days * 24.0); }
    // Each factory passes on to the next smaller unit, so rounding happens once, at the end: 0.5
    // hours become 30 minutes, 1800 seconds, then 1,800,000 ms.
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60.0); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    /// The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_Ticks / c_TicksPerDay); }
    // Integer division truncates towards zero and the remainder keeps the sign: -90 minutes give
    // -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(m_Ticks / c_TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / c_TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / c_TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / c_TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, so 90 minutes are 1.5 hours. Above 2^53
    // ticks, about 28 years, a double can no longer hold every single tick.
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / c_TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / c_TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / c_TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / c_TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / c_TicksPerMillisecond; }

    /// The absolute value.
    TimeSpan Duration() const { return m_Ticks < 0 ? -*this : *this; }
    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Subtracting from zero goes through the clamp, so -MinValue() is MaxValue() rather than an
    // overflow; Duration() relies on this.
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Orders by the tick count, and also brings a defaulted ==.
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace Engine
