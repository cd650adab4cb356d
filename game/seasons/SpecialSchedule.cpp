/*
 * Converts between date-times and plain calendar dates, and tells whether a schedule lists a given
 * date.
 */
#include "game/seasons/SpecialSchedule.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void SpecialSchedule::Date::Describe(Engine::TypeBuilder<Date>& type) {
    type.Field("year", &Date::year);
    type.Field("month", &Date::month);
    type.Field("day", &Date::day);
}

SpecialSchedule::Date SpecialSchedule::Date::FromDateTime(const Engine::DateTime& time) {
    Date date;
    date.SetDate(time);
    return date;
}

void SpecialSchedule::Date::SetDate(const Engine::DateTime& time) {
    // The time of day is dropped, so two times on the same day give equal parts.
    year = time.Year();
    month = time.Month();
    day = time.Day();
}

Engine::DateTime SpecialSchedule::Date::ToDateTime() const {
    return Engine::DateTime(year, month, day);
}

void SpecialSchedule::Describe(Engine::TypeBuilder<SpecialSchedule>& type) {
    type.Field("dates", &SpecialSchedule::dates);
}

bool SpecialSchedule::IsDateValid(const Date& date) const {
    // Valid here means listed in `dates`, not a real calendar date; an empty list matches nothing.
    return std::find(dates.begin(), dates.end(), date) != dates.end();
}

}  // namespace Quorvel::MultiplayerShared
