#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/BaseSchedule.h"

namespace Quorvel::MultiplayerShared {

/// A plan for listed calendar dates, which wins over the regular schedule of their weekday.
class SpecialSchedule : public BaseSchedule {
public:
    /// A calendar date. One that does not exist never matches a real date; its weekday and midnight throw.
    struct Date {
        static void Describe(Engine::TypeBuilder<Date>& type);
        static Date FromDateTime(const Engine::DateTime& time);

        void SetDate(const Engine::DateTime& time);
        Engine::DayOfWeek DayOfWeek() const { return ToDateTime().DayOfWeek(); }
        Engine::DateTime ToDateTime() const;

        bool operator==(const Date& other) const {
            return year == other.year && month == other.month && day == other.day;
        }

        std::int32_t year = 0;
        std::int32_t month = 0;
        std::int32_t day = 0;
    };

    static void Describe(Engine::TypeBuilder<SpecialSchedule>& type);

    bool IsDateValid(const Date& date) const;

    std::vector<Date> dates;
};

}  // namespace Quorvel::MultiplayerShared
