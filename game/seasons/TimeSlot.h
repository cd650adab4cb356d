#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/BaseEventItem.h"

namespace Quorvel::MultiplayerShared {

/// A part of a day in the planning, in UTC hours and minutes: from `beginTime` included to `endTime` excluded.
class TimeSlot : public BaseEventItem {
public:
    /// A time of day; 24:00 closes a slot at midnight.
    struct Time {
        static void Describe(Engine::TypeBuilder<Time>& type);
        static Time FromDateTime(const Engine::DateTime& time);

        Engine::TimeSpan ToTimeSpan() const { return Engine::TimeSpan(hour, minute, 0); }
        void SetTime(const Engine::DateTime& time);
        int CompareTo(const Time& other) const;
        /// The date's calendar day at this time, in the device's local time: "18:05".
        std::string ToLocalString(const Engine::DateTime& date) const;

        bool operator==(const Time& other) const { return ToTimeSpan() == other.ToTimeSpan(); }
        std::strong_ordering operator<=>(const Time& other) const {
            return ToTimeSpan().Ticks() <=> other.ToTimeSpan().Ticks();
        }

        std::int32_t hour = 0;
        std::int32_t minute = 0;
    };

    static void Describe(Engine::TypeBuilder<TimeSlot>& type);

    TimeSlot() = default;

    bool Contains(const Time& time) const { return beginTime <= time && time < endTime; }
    /// Against another slot by begin time, against anything else by name.
    int CompareTo(const BaseEventItem& other) const override;
    /// "18:00 - 20:00" in the device's local time.
    std::string ToLocalString(const Engine::DateTime& date) const;

    Time beginTime;
    Time endTime;
};

}  // namespace Quorvel::MultiplayerShared
