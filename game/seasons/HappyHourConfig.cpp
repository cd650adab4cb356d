#include "game/seasons/HappyHourConfig.h"

#include <fmt/format.h>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

/// The field's setter for a file: a value outside `low` to `high` refuses the whole file, since every question about
/// the window would then fail, at each frame of the widgets that ask.
template <std::int32_t HappyHourConfig::*Field, std::int32_t Low, std::int32_t High>
void SetWithin(HappyHourConfig& window, std::int32_t value) {
    if (value < Low || value > High) {
        throw Engine::DataError(fmt::format("A happy hour's value {} lies outside {} to {}", value, Low, High));
    }
    window.*Field = value;
}

template <std::int32_t HappyHourConfig::*Field>
std::int32_t Get(const HappyHourConfig& window) {
    return window.*Field;
}

}  // namespace

void HappyHourConfig::Describe(Engine::TypeBuilder<HappyHourConfig>& type) {
    type.Property("DayNumber", &Get<&HappyHourConfig::DayNumber>, &SetWithin<&HappyHourConfig::DayNumber, 0, 6>);
    type.Property("StartHour", &Get<&HappyHourConfig::StartHour>, &SetWithin<&HappyHourConfig::StartHour, 0, 23>);
    type.Property("StartMinute", &Get<&HappyHourConfig::StartMinute>, &SetWithin<&HappyHourConfig::StartMinute, 0, 59>);
    type.Property("MinuteDuration", &Get<&HappyHourConfig::MinuteDuration>,
                  &SetWithin<&HappyHourConfig::MinuteDuration, 0, INT32_MAX>);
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
