/*
 * Converts, orders and prints the UTC times of day that bound a planning slot. A time is taken
 * from a date-time without its date or seconds, and compared by its length since midnight. It
 * becomes local text only together with a calendar date, since the device's offset from UTC can
 * change with the day.
 */
#include "game/seasons/TimeSlot.h"

#include <fmt/format.h>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void TimeSlot::Time::Describe(Engine::TypeBuilder<Time>& type) {
    type.Field("hour", &Time::hour);
    type.Field("minute", &Time::minute);
}

TimeSlot::Time TimeSlot::Time::FromDateTime(const Engine::DateTime& time) {
    Time made;
    made.SetTime(time);
    return made;
}

// Seconds are dropped: 18:05:59 becomes 18:05, which a slot ending at 18:05 no longer contains.
void TimeSlot::Time::SetTime(const Engine::DateTime& time) {
    hour = time.Hour();
    minute = time.Minute();
}

int TimeSlot::Time::CompareTo(const Time& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string TimeSlot::Time::ToLocalString(const Engine::DateTime& date) const {
    // 24:00 adds a whole day and so lands on the next midnight. The sum is marked as UTC before it
    // is converted to local time.
    const Engine::DateTime utc = (date.Date() + ToTimeSpan()).WithKind(Engine::DateTimeKind::Utc);
    const Engine::DateTime local = utc.ToLocalTime();
    return fmt::format("{}:{:02}", local.Hour(), local.Minute());
}

void TimeSlot::Describe(Engine::TypeBuilder<TimeSlot>& type) {
    type.Field("beginTime", &TimeSlot::beginTime);
    type.Field("endTime", &TimeSlot::endTime);
}

int TimeSlot::CompareTo(const BaseEventItem& other) const {
    if (const auto* slot = dynamic_cast<const TimeSlot*>(&other)) {
        // Slots with the same begin compare as equal, whatever their ends.
        return beginTime.CompareTo(slot->beginTime);
    }
    return BaseEventItem::CompareTo(other);
}

std::string TimeSlot::ToLocalString(const Engine::DateTime& date) const {
    return beginTime.ToLocalString(date) + " - " + endTime.ToLocalString(date);
}

}  // namespace Quorvel::MultiplayerShared
