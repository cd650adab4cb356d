#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of the years 1 to 9999, in ticks of 100 ns since 0001-01-01 00:00:00, which is also the default.
/// Comparing and subtracting look at the ticks alone, not at the kind. Making a date that does not exist, or one
/// outside those years, throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t c_MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t c_UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(c_MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(c_UnixEpochTicks, DateTimeKind::Utc); }
    /// As the WallClock tells them.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Undoes ToBinary.
    static DateTime FromBinary(std::int64_t binary);
    static int DaysInMonth(int year, int month);

    /// The text must match the format (see ToString) exactly. One that names a zone comes back as UTC.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    /// Reads ISO 8601 ("2025-03-01", "2025-03-01T18:30:00.5Z", "2025-03-01 18:30+01:00") and the default format.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::c_TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }
    /// Each takes an unspecified kind for the other one, and stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// These take the ticks as UTC, whatever the kind, and round down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    /// The ticks in the low 62 bits and the kind in the top two. A local time is stored as its UTC ticks.
    std::int64_t ToBinary() const;

    /// A pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to fffffff, tt, K and zzz; anything
    /// else, and what is in single quotes or behind a backslash, stands for itself. Names are English. "s" alone
    /// is ISO 8601 to the second, "o" the same to the tick and with the zone, "u" "yyyy-MM-dd HH:mm:ssZ" and "r" the
    /// HTTP date.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_Ticks) + span).Ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

/// The source of the date and the time zone: the system's, until a test sets its own. Any thread.
namespace WallClock {

/// Stops the clock at that time, taken as UTC; only Advance moves it then.
void Set(const DateTime& utc);
void Advance(TimeSpan span);
/// Puts the device in a zone without summer time.
void SetUtcOffset(TimeSpan offset);
/// How far local time is ahead of UTC at that moment.
TimeSpan UtcOffset(const DateTime& utc);
/// Goes back to the system's clock and zone.
void Reset();

}  // namespace WallClock
}  // namespace Engine
