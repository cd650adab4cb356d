/*
 * Does the calendar arithmetic, the zone conversions and the stored forms of DateTime. A date is a
 * single tick count, from which year, month and day are worked out anew at each call through
 * CalendarDateOf; TicksOf goes the other way and checks the parts. Results pass through the
 * constructor that checks the range, and the zone conversions clamp first so that they stop at the
 * ends instead of throwing. The offset between local time and UTC comes from WallClock.
 */
#include "engine/core/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::chrono::sys_days c_FirstDay = std::chrono::year{1} / 1 / 1;
// c_MaxTicks is below 2^62, so the ticks leave the top two bits free for the kind.
constexpr unsigned c_KindShift = 62;

std::chrono::year_month_day CalendarDateOf(std::int64_t ticks) {
    return c_FirstDay + std::chrono::days(ticks / TimeSpan::c_TicksPerDay);
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // DaysInMonth comes first because it throws for a bad year or month, before either is used to
    // build a date. An hour of 24 and a leap second of 60 are refused.
    if (!within(day, 1, DateTime::DaysInMonth(year, month)) || !within(hour, 0, 23) || !within(minute, 0, 59) ||
        !within(second, 0, 59)) {
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return TimeSpan(static_cast<int>((date - c_FirstDay).count()), hour, minute, second).Ticks();
}

DateTime ClampedDateTime(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::c_MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > c_MaxTicks) {
        throw std::out_of_range("The date lies outside the years 1 to 9999");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // Shifted as unsigned, so that the top bit, which is set for a local time, is not spread over
    // the result.
    const std::uint64_t kind = static_cast<std::uint64_t>(binary) >> c_KindShift;
    const DateTime stored(binary & ((std::int64_t{1} << c_KindShift) - 1));
    // Local times are stored as UTC ticks under kind 2, so they need converting back; the
    // unspecified kind of `stored` is taken for UTC there. Kinds 0 and 1 only need their label.
    // Ticks above c_MaxTicks have already thrown in the line before.
    return kind >= 2 ? stored.ToLocalTime() : stored.WithKind(static_cast<DateTimeKind>(kind));
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range(fmt::format("There is no month {}-{}", year, month));
    }
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDateOf(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(m_Ticks).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // Both enums count from Sunday as 0, so the number carries over.
    return static_cast<Engine::DayOfWeek>(std::chrono::weekday(CalendarDateOf(m_Ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0, so that carrying into another year is plain division. January
    // 2024 plus 1 is 2024 * 12 + 0 + 1 = 24289, which gives year 2024 and remainder 1, February;
    // the 31st then becomes the 29th. A result before year 1 or after 9999 makes DaysInMonth
    // throw.
    const std::int64_t months = std::int64_t{Year()} * 12 + (Month() - 1) + count;
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_Kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    // The clamp keeps the product from overflowing an int. It changes no outcome, because 10000
    // years lead out of the range from any date. 29 February lands on the 28th in a common year.
    return AddMonths(std::clamp(count, -10000, 10000) * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) {
        return *this;
    }
    return ClampedDateTime(m_Ticks + WallClock::UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset is looked up by UTC, so the first answer can be from the wrong side of a change to summer time.
    const DateTime guess = ClampedDateTime(m_Ticks - WallClock::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
    // In a zone that goes from +1 to +2 at 01:00 UTC, local 01:30 is first looked up as if it were
    // 01:30 UTC. That gives +2 and a guess of 23:30 the day before, where the offset is +1, so the
    // answer is 00:30.
    return ClampedDateTime(m_Ticks - WallClock::UtcOffset(guess).Ticks(), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down before 1970 too, as both numbers are positive. Half
    // a second before the epoch gives 62135596799 - 62135596800 = -1, where subtracting first
    // would give 0.
    return m_Ticks / TimeSpan::c_TicksPerSecond - c_UnixEpochTicks / TimeSpan::c_TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return m_Ticks / TimeSpan::c_TicksPerMillisecond - c_UnixEpochTicks / TimeSpan::c_TicksPerMillisecond;
}

std::int64_t DateTime::ToBinary() const {
    // UTC ticks keep the stored moment the same when it is read back in another zone.
    const std::int64_t ticks = m_Kind == DateTimeKind::Local ? ToUniversalTime().m_Ticks : m_Ticks;
    return ticks | static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Kind) << c_KindShift);
}

}  // namespace Engine
