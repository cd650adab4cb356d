#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"

namespace Quorvel::MultiplayerShared {

/// One weekly happy-hour window: a weekday (0 Sunday ... 6 Saturday), a start time of day in UTC and a length.
/// A window that runs past midnight stops at midnight, since the weekday no longer matches. A file whose window has
/// a value outside those ranges, or a negative length, is refused with Engine::DataError.
struct HappyHourConfig {
    static void Describe(Engine::TypeBuilder<HappyHourConfig>& type);

    std::int32_t Day() const { return DayNumber; }

    /// On the window's weekday, from its start hour and minute until its end.
    bool IsHappyHour(const Engine::DateTime& time) const;
    /// The calendar date of `day` at the start time. Throws std::out_of_range for a start that is no time of day.
    Engine::DateTime ToDateTimeForDay(const Engine::DateTime& day) const;
    /// Today's end while the window runs at `now`; the smallest date-time otherwise.
    Engine::DateTime GetEndDate(const Engine::DateTime& now) const;

    Engine::TimeSpan Duration() const;

    std::int32_t DayNumber = 0;
    std::int32_t StartHour = 0;
    std::int32_t StartMinute = 0;
    std::int32_t MinuteDuration = 0;
};

}  // namespace Quorvel::MultiplayerShared
