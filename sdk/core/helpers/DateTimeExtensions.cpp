/*
 * Converts between DateTime values and Unix counts, trims times to calendar units and compares
 * them. The Unix functions work on the tick distance from the epoch, while trimming rebuilds a
 * time from its calendar fields through FromParts or the constructor. Everything is a pure
 * function of its arguments, so no state or call order matters.
 */
#include "sdk/core/helpers/DateTimeExtensions.h"

#include <fmt/format.h>

namespace Kavrin::DateTimeExtensions {
namespace {

// Takes the ticks as they are, whatever the kind. The result is negative before the epoch; callers
// either clamp that to 0 or divide it.
std::int64_t TicksSinceEpoch(const DateTime& time) {
    return time.Ticks() - DateTime::c_UnixEpochTicks;
}

// The fields are taken as they read, without conversion, and marked UTC: a local 14:35 stays
// 14:35. Anything below a second is dropped.
DateTime FromParts(const DateTime& time, int hour, int minute, int second) {
    return DateTime(time.Year(), time.Month(), time.Day(), hour, minute, second, Engine::DateTimeKind::Utc);
}

}  // namespace

DateTime UnixStartTimeUtc() {
    return DateTime::UnixEpoch();
}

std::int64_t ToUnixMilliseconds(const DateTime& time) {
    const std::int64_t ticks = TicksSinceEpoch(time);
    // With 10,000 ticks to the millisecond, 25,000 ticks after the epoch give 2.
    return ticks < 0 ? 0 : ticks / TimeSpan::c_TicksPerMillisecond;
}

std::int64_t ToUnixMilliseconds(const std::optional<DateTime>& time) {
    return time ? ToUnixMilliseconds(*time) : 0;
}

std::int64_t ToUnixNanoseconds(const DateTime& time) {
    const std::int64_t ticks = TicksSinceEpoch(time);
    // A tick is 100 ns, so 15 ticks give 1500.
    return ticks < 0 ? 0 : ticks * 100;
}

int ToUnixSeconds(const DateTime& time) {
    const std::int64_t ticks = TicksSinceEpoch(time);
    return ticks < 0 ? 0 : static_cast<int>(ticks / TimeSpan::c_TicksPerSecond);
}

int ToUnixMinutes(const DateTime& time) {
    // Not clamped, unlike the seconds: 90 seconds before the epoch gives -1, but 30 seconds before
    // gives 0, the same as 30 seconds after.
    return static_cast<int>(TicksSinceEpoch(time) / TimeSpan::c_TicksPerMinute);
}

int ToUnixHours(const DateTime& time) {
    return static_cast<int>(TicksSinceEpoch(time) / TimeSpan::c_TicksPerHour);
}

int ToUnixDays(const DateTime& time) {
    return static_cast<int>(TicksSinceEpoch(time) / TimeSpan::c_TicksPerDay);
}

DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixStartTimeUtc().AddTicks(milliseconds * TimeSpan::c_TicksPerMillisecond);
}

DateTime FromUnixSeconds(int seconds) {
    // Widened before multiplying, because the product soon outgrows an int: 300 seconds are
    // already 3,000,000,000 ticks.
    return UnixStartTimeUtc().AddTicks(std::int64_t{seconds} * TimeSpan::c_TicksPerSecond);
}

DateTime FromUnixMinutes(int minutes) {
    return UnixStartTimeUtc().AddTicks(std::int64_t{minutes} * TimeSpan::c_TicksPerMinute);
}

DateTime FromUnixHours(int hours) {
    return UnixStartTimeUtc().AddTicks(std::int64_t{hours} * TimeSpan::c_TicksPerHour);
}

DateTime FromUnixDays(int days) {
    return UnixStartTimeUtc().AddTicks(std::int64_t{days} * TimeSpan::c_TicksPerDay);
}

DateTime TrimToMinutes(const DateTime& time) {
    return FromParts(time, time.Hour(), time.Minute(), 0);
}

DateTime UtcTimeWithoutSeconds(const DateTime& time) {
    return TrimToMinutes(time);
}

DateTime TrimToHours(const DateTime& time) {
    return FromParts(time, time.Hour(), 0, 0);
}

DateTime TrimToDays(const DateTime& time) {
    return FromParts(time, 0, 0, 0);
}

DateTime UtcDay(const DateTime& time) {
    return TrimToDays(time);
}

DateTime TrimToWeeks(const DateTime& time, Engine::DayOfWeek weekStart) {
    DateTime day = TrimToDays(time);
    // Takes at most six steps. With a Sunday start, a Wednesday goes back three days; trimming
    // first makes the result midnight.
    while (day.DayOfWeek() != weekStart) {
        day = day.AddDays(-1);
    }
    return day;
}

DateTime TrimToMonth(const DateTime& time) {
    return DateTime(time.Year(), time.Month(), 1, 0, 0, 0, Engine::DateTimeKind::Utc);
}

DateTime TrimToYears(const DateTime& time) {
    return DateTime(time.Year(), 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
}

// Clears the minutes and seconds too: 14:35:20 with hour 9 becomes 09:00:00.
DateTime SetHour(const DateTime& time, int hour) {
    return FromParts(time, hour, 0, 0);
}

DateTime SetMinute(const DateTime& time, int minute) {
    return FromParts(time, time.Hour(), minute, 0);
}

DateTime SpecifyAsUtc(const DateTime& time) {
    return time.WithKind(Engine::DateTimeKind::Utc);
}

DateTime SetUtcKindIfNotSpecified(const DateTime& time) {
    return time.Kind() == Engine::DateTimeKind::Unspecified ? SpecifyAsUtc(time) : time;
}

std::optional<DateTime> SetUtcKindIfNotSpecified(const std::optional<DateTime>& time) {
    return time ? std::optional(SetUtcKindIfNotSpecified(*time)) : std::nullopt;
}

std::string PrettyUtcOffset(const TimeSpan& offset) {
    const bool negative = offset.Ticks() < 0;
    // The sign is split off first so that the hours and minutes print without one of their own:
    // minus 5 h 30 min is formatted from 5:30. Zero counts as positive and gives "UTC+00:00".
    const TimeSpan size(negative ? -offset.Ticks() : offset.Ticks());
    return fmt::format("UTC{}{:02}:{:02}", negative ? "-" : "+", size.Hours(), size.Minutes());
}

bool SubtractedLessThan(const DateTime& self, const DateTime& other, const TimeSpan& interval) {
    const std::int64_t difference = self.Ticks() - other.ToUniversalTime().Ticks();
    const std::int64_t distance = difference < 0 ? -difference : difference;
    // Both sides are cut to whole milliseconds and equality counts, so a distance of 1000.9 ms
    // still passes an interval of 1000 ms.
    return distance / TimeSpan::c_TicksPerMillisecond <= interval.Ticks() / TimeSpan::c_TicksPerMillisecond;
}

DateTime OrLater(const DateTime& current, const DateTime& other) {
    // A tie returns `current`, whereas Min and Max return their second argument.
    return current >= other ? current : other;
}

DateTime OrEarlier(const DateTime& current, const DateTime& other) {
    return current <= other ? current : other;
}

DateTime Min(const DateTime& x, const DateTime& y) {
    // The conversion serves only the comparison; the time returned keeps its own kind.
    return x.ToUniversalTime() < y.ToUniversalTime() ? x : y;
}

DateTime Max(const DateTime& x, const DateTime& y) {
    return x.ToUniversalTime() > y.ToUniversalTime() ? x : y;
}

}  // namespace Kavrin::DateTimeExtensions
