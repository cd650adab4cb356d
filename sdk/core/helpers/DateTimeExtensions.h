#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

/// Unix times and trimming as the back end counts them. Times are compared by their ticks, whatever their kind, unless
/// a function says otherwise; results built from parts are UTC.
namespace Kavrin::DateTimeExtensions {

using Engine::DateTime;
using Engine::TimeSpan;

DateTime UnixStartTimeUtc();

/// 0 before the epoch; else whole milliseconds since it, truncated.
std::int64_t ToUnixMilliseconds(const DateTime& time);
std::int64_t ToUnixMilliseconds(const std::optional<DateTime>& time);
std::int64_t ToUnixNanoseconds(const DateTime& time);
int ToUnixSeconds(const DateTime& time);
/// Truncated toward zero, negative before the epoch.
int ToUnixMinutes(const DateTime& time);
int ToUnixHours(const DateTime& time);
int ToUnixDays(const DateTime& time);

DateTime FromUnixMilliseconds(std::int64_t milliseconds);
DateTime FromUnixSeconds(int seconds);
DateTime FromUnixMinutes(int minutes);
DateTime FromUnixHours(int hours);
DateTime FromUnixDays(int days);

DateTime TrimToMinutes(const DateTime& time);
DateTime UtcTimeWithoutSeconds(const DateTime& time);
DateTime TrimToHours(const DateTime& time);
DateTime TrimToDays(const DateTime& time);
DateTime UtcDay(const DateTime& time);
/// Back to the last `weekStart` at midnight; the same day when it is one.
DateTime TrimToWeeks(const DateTime& time, Engine::DayOfWeek weekStart = Engine::DayOfWeek::Sunday);
DateTime TrimToMonth(const DateTime& time);
DateTime TrimToYears(const DateTime& time);
DateTime SetHour(const DateTime& time, int hour);
DateTime SetMinute(const DateTime& time, int minute);
DateTime SpecifyAsUtc(const DateTime& time);
/// An unspecified kind becomes UTC; local and UTC times stay.
DateTime SetUtcKindIfNotSpecified(const DateTime& time);
std::optional<DateTime> SetUtcKindIfNotSpecified(const std::optional<DateTime>& time);

/// "UTC+05:30", "UTC-05:30"; days are not shown.
std::string PrettyUtcOffset(const TimeSpan& offset);

/// Whether `self` and `other` in universal time are at most `interval` apart, in milliseconds.
bool SubtractedLessThan(const DateTime& self, const DateTime& other, const TimeSpan& interval);
DateTime OrLater(const DateTime& current, const DateTime& other);
DateTime OrEarlier(const DateTime& current, const DateTime& other);
/// By universal time; a tie gives `y`.
DateTime Min(const DateTime& x, const DateTime& y);
DateTime Max(const DateTime& x, const DateTime& y);

}  // namespace Kavrin::DateTimeExtensions
