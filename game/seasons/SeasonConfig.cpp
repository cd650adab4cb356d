#include "game/seasons/SeasonConfig.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void SeasonConfig::Describe(Engine::TypeBuilder<SeasonConfig>& type) {
    type.Field("Id", &SeasonConfig::Id);
    type.Field("StartDate", &SeasonConfig::StartDate);
    type.Field("DurationDays", &SeasonConfig::DurationDays);
    type.Field("MasteryId", &SeasonConfig::MasteryId);
    type.Field("Mastery", &SeasonConfig::Mastery);
}

std::int32_t SeasonConfig::SeasonNumber() const {
    return edition == Engine::Edition::ZR2024 ? Id - 19 : Id + 1;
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
        m_End = Start().AddDays(DurationDays);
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
