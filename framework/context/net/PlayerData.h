#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/object/Event.h"
#include "framework/data/QBHashtable.h"

namespace ZADidaz::Net {

/// A player's values, kept in its own table under the int numbers of EPlayerData so that the table travels as it is,
/// and the player's smoothed ping: the truncated mean of its last three samples. Main thread only.
class PlayerData : public QBHashtable {
public:
    enum class EPlayerData {
        InternalNetVersion = 0,
        ExternalNetVersion = 1,
        Id = 2,
        Name = 3,
        SkillPoint = 4,
        GUID = 5,
        CustomProperties = 6,
    };

    static constexpr int c_LastPingCount = 3;
    static constexpr int c_DefaultPing = 30;  // milliseconds

    PlayerData();
    /// Copies the entries; a plain text under the name's key becomes a wide text.
    explicit PlayerData(const Hashtable& table);

    int Id() { return GetKey<std::int32_t>(EPlayerData::Id, -1); }
    void SetId(int id) { SetKey(EPlayerData::Id, static_cast<std::int32_t>(id)); }
    std::string Name();
    void SetName(const std::string& name);
    std::string GUID() { return GetKey<std::string>(EPlayerData::GUID, std::string()); }
    void SetGUID(const std::string& guid) { SetKey(EPlayerData::GUID, guid); }
    int SkillPoint() { return GetKey<std::int32_t>(EPlayerData::SkillPoint, 0); }
    void SetSkillPoint(int skillPoint);
    HashtablePtr CustomProperties();
    void SetCustomProperties(HashtablePtr properties) { SetKey(EPlayerData::CustomProperties, std::move(properties)); }
    int InternalNetVersion() { return GetKey<std::int32_t>(EPlayerData::InternalNetVersion, 0); }
    int ExternalNetVersion() { return GetKey<std::int32_t>(EPlayerData::ExternalNetVersion, 0); }

    /// A sample below 2 counts as 1. Raises PingUpdated.
    void SetPing(int milliseconds);
    /// Back to the default ping with no sample. Raises PingUpdated.
    void ResetPing();
    int PingAsMilliseconds() const { return m_SmoothPing; }
    float PingAsSeconds() const { return static_cast<float>(m_SmoothPing) * 0.001f; }
    bool ReachLastPingCount() const { return m_CurrentLastPingCount == c_LastPingCount; }

    /// "name(skill points - ping)".
    std::string ToString() const;

    Engine::Event<> PingUpdated;

protected:
    Value CheckEntry(const DictionaryEntry& entry) override;

private:
    template <class T>
    T GetKey(EPlayerData key, const T& defaultValue) {
        return GetValue<T>(static_cast<std::int32_t>(key), defaultValue);
    }

    void SetKey(EPlayerData key, const Value& value) { SetValue(static_cast<std::int32_t>(key), value); }
    void SetInternalNetVersion(int version) { SetKey(EPlayerData::InternalNetVersion, version); }
    void SetExternalNetVersion(int version) { SetKey(EPlayerData::ExternalNetVersion, version); }

    std::string m_Name;
    int m_SkillPoint = 0;
    int m_SmoothPing = c_DefaultPing;
    std::array<int, c_LastPingCount> m_LastPing{};
    int m_LastPingIdx = 0;
    int m_CurrentLastPingCount = 0;
};

}  // namespace ZADidaz::Net
