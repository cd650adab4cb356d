#include "game/seasons/SeasonConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

/// `days` after `start`, or the calendar's first or last instant when that lies outside it: a start that did not
/// parse is the zero date-time, and a negative length from there, like a huge one, would otherwise fail every
/// question about the seasons.
Engine::DateTime DaysAfter(const Engine::DateTime& start, std::int32_t days) {
    const std::int64_t ticks = (Engine::TimeSpan(start.Ticks()) + Engine::TimeSpan::FromDays(days)).Ticks();
    return Engine::DateTime(std::clamp<std::int64_t>(ticks, 0, Engine::DateTime::c_MaxTicks), start.Kind());
}

}  // namespace

void SeasonConfig::Describe(Engine::TypeBuilder<SeasonConfig>& type) {
    type.Field("Id", &SeasonConfig::Id);
    type.Field("StartDate", &SeasonConfig::StartDate);
    type.Field("DurationDays", &SeasonConfig::DurationDays);
    type.Field("MasteryId", &SeasonConfig::MasteryId);
    type.Field("Mastery", &SeasonConfig::Mastery);
}

std::int32_t SeasonConfig::SeasonNumber() const {
    // The identifier comes from a downloaded file: a number at either end of the range keeps to it.
    const std::int64_t number = edition == Engine::Edition::ZR2024 ? std::int64_t{Id} - 19 : std::int64_t{Id} + 1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

Engine::DateTime SeasonConfig::Start() const {
    if (m_Start == Engine::DateTime()) {
        if (const auto parsed = Engine::DateTime::ParseExact(StartDate, c_StartFormat)) {
            m_Start = parsed->WithKind(Engine::DateTimeKind::Utc);
        }
    }
    return m_Start;
}

void SeasonConfig::SetStart(const Engine::DateTime& start) {
    m_Start = start;
    StartDate = start.ToString(c_StartFormat);
}

Engine::DateTime SeasonConfig::End() const {
    if (m_End == Engine::DateTime()) {
        m_End = DaysAfter(Start(), DurationDays);
    }
    return m_End;
}

void SeasonConfig::SetEnd(const Engine::DateTime& end) {
    m_End = end;
}

std::int32_t SeasonConfig::SeasonMasteryId() const {
    if (edition != Engine::Edition::ZR2024) {
        return MasteryId;
    }
    const Engine::Node* id = Mastery.IsMap() ? Mastery.Find("Id") : nullptr;
    return id != nullptr && id->IsNumber() ? id->AsInt() : -1;
}

}  // namespace Quorvel::MultiplayerShared
