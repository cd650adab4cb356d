/*
 * Keeps a player's values in its table and a mean of the latest pings beside it. The setters for
 * name and skill points write the table first, then refresh plain member copies that ToString
 * reads. Ping samples go round a small ring and stay out of the table; a change to them ends by
 * raising PingUpdated.
 */
#include "framework/context/net/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZADidaz::Net {

PlayerData::PlayerData() = default;

PlayerData::PlayerData(const Hashtable& table) {
    // Called from this body because a virtual call made in a base constructor would not yet reach
    // this class's CheckEntry.
    CopyEntries(table);
}

std::string PlayerData::Name() {
    return GetKey<Data::StringUtf16>(EPlayerData::Name, Data::StringUtf16()).Value();
}

void PlayerData::SetName(const std::string& name) {
    SetKey(EPlayerData::Name, Data::StringUtf16(name));
    // ToString is const and GetKey is not, hence the copy.
    m_Name = Name();
}

void PlayerData::SetSkillPoint(int skillPoint) {
    SetKey(EPlayerData::SkillPoint, static_cast<std::int32_t>(skillPoint));
    m_SkillPoint = SkillPoint();
}

HashtablePtr PlayerData::CustomProperties() {
    return GetKey<HashtablePtr>(EPlayerData::CustomProperties, std::make_shared<Hashtable>());
}

void PlayerData::SetPing(int milliseconds) {
    m_LastPing[m_LastPingIdx] = std::max(milliseconds, 1);
    m_LastPingIdx = (m_LastPingIdx + 1) % c_LastPingCount;
    if (m_CurrentLastPingCount < c_LastPingCount) {
        ++m_CurrentLastPingCount;
    }
    // The newest sample sits just before the next slot; walk back from it.
    int sum = 0;
    for (int i = 0; i < m_CurrentLastPingCount; ++i) {
        // Adding 2 steps back one slot modulo 3 without going negative. After three samples the
        // next slot is 0, so the walk reads slots 2, 1, 0; after one sample the next slot is 1 and
        // only slot 0 is read.
        sum += m_LastPing[(m_LastPingIdx + 2 - i) % c_LastPingCount];
    }
    // The count is at least 1 here. Samples 10, 11 and 11 give 32 / 3 = 10.
    m_SmoothPing = sum / m_CurrentLastPingCount;
    PingUpdated.Raise();
}

void PlayerData::ResetPing() {
    m_SmoothPing = c_DefaultPing;
    // Clearing the count is enough: old samples stay in the ring but are not summed, and the next
    // slot may be any.
    m_CurrentLastPingCount = 0;
    PingUpdated.Raise();
}

std::string PlayerData::ToString() const {
    return fmt::format("{}({} - {})", m_Name, m_SkillPoint, m_SmoothPing);
}

Value PlayerData::CheckEntry(const DictionaryEntry& entry) {
    if (entry.Key == Value(static_cast<std::int32_t>(EPlayerData::Name)) && entry.Value.Is<std::string>() &&
        entry.Value.Kind() == Value::EKind::String) {
        return Data::StringUtf16(entry.Value.As<std::string>());
    }
    return QBHashtable::CheckEntry(entry);
}

}  // namespace ZADidaz::Net
