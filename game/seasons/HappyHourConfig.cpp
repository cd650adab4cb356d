#include "game/seasons/HappyHourConfig.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void HappyHourConfig::Describe(Engine::TypeBuilder<HappyHourConfig>& type) {
    type.Field("DayNumber", &HappyHourConfig::DayNumber);
    type.Field("StartHour", &HappyHourConfig::StartHour);
    type.Field("StartMinute", &HappyHourConfig::StartMinute);
    type.Field("MinuteDuration", &HappyHourConfig::MinuteDuration);
}

bool HappyHourConfig::IsHappyHour(const Engine::DateTime& time) const {
    if (static_cast<std::int32_t>(time.DayOfWeek()) != DayNumber) {
        return false;
    }
    // The start minute counts too: a window at 18:30 has not begun at 18:10.
    const Engine::DateTime start = ToDateTimeForDay(time);
    return time >= start && time < start + Duration();
}

Engine::DateTime HappyHourConfig::ToDateTimeForDay(const Engine::DateTime& day) const {
    return Engine::DateTime(day.Year(), day.Month(), day.Day(), StartHour, StartMinute, 0, Engine::DateTimeKind::Utc);
}

Engine::DateTime HappyHourConfig::GetEndDate(const Engine::DateTime& now) const {
    return IsHappyHour(now) ? ToDateTimeForDay(now) + Duration() : Engine::DateTime::MinValue();
}

Engine::TimeSpan HappyHourConfig::Duration() const {
    return Engine::TimeSpan::FromMinutes(MinuteDuration);
}

}  // namespace Quorvel::MultiplayerShared
