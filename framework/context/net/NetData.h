#pragma once

#include <optional>
#include <string>

#include "engine/core/object/Ref.h"
#include "framework/context/net/INetworkable.h"
#include "framework/context/net/NetEnums.h"
#include "framework/data/Value.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::Net {

/// One packed batch of values for a network layer: a reference, the values in push order, and how and to whom it is
/// sent. It travels as the typed binary form of its value list. Main thread only.
class NetData : public QBObject {
public:
    enum class ESendType { WaitForSyncTime = 0, Immediate = 1 };

    /// A missing reference is reported, and the batch takes the reference "Error".
    explicit NetData(std::optional<std::string> reference, ERPCMode rpcMode = ERPCMode::All,
                     ESendType sendType = ESendType::Immediate, INetworkable* target = nullptr);

    /// An enumeration value goes in as its int; anything else, null included, as it is.
    void PushData(const Value& value);
    ByteArray Serialize() const;

    /// The list that the bytes hold, or null for bytes that hold something else or are damaged.
    static ArrayListPtr Unserialize(const ByteArray& bytes);
    /// False, with an error line, for damaged bytes; an empty list is accepted with a warning.
    static bool ExtractListFromMessage(const std::string& reference, const ByteArray& bytes, ArrayListPtr& list);

    const std::string& Reference() const { return m_Reference; }
    const ArrayList& Buffer() const { return *m_Buffer; }
    float SyncTime() const { return m_SyncTime; }
    void SetSyncTime(float seconds) { m_SyncTime = seconds; }
    ESendType SendType() const { return m_SendType; }
    void SetSendType(ESendType sendType) { m_SendType = sendType; }
    ERPCMode RPCMode() const { return m_RPCMode; }
    void SetRPCMode(ERPCMode rpcMode) { m_RPCMode = rpcMode; }
    INetworkable* Target() const { return m_Target; }
    void SetTarget(INetworkable* target) { m_Target = target; }
    bool Reliable() const { return m_Reliable; }
    void SetReliable(bool reliable) { m_Reliable = reliable; }

private:
    std::string m_Reference;
    ArrayListPtr m_Buffer = MakeArrayList();
    float m_SyncTime = 0.1f;  // seconds; carried for a network layer
    ESendType m_SendType = ESendType::Immediate;
    ERPCMode m_RPCMode = ERPCMode::All;
    INetworkable* m_Target = nullptr;  // carried for a network layer, never followed here
    bool m_Reliable = true;
};

}  // namespace ZADidaz::Net
