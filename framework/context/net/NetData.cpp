/*
 * Packs a batch of values into bytes and turns such bytes back into a list. Values gather in one
 * list through PushData, and Serialize writes that list as a whole. On the receiving side,
 * ExtractListFromMessage calls Unserialize, logs what went wrong, and tells by its result whether
 * the list may be used.
 */
#include "framework/context/net/NetData.h"

#include <stdexcept>

#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/TypedBinarySerializer.h"

namespace ZADidaz::Net {

NetData::NetData(std::optional<std::string> reference, ERPCMode rpcMode, ESendType sendType, INetworkable* target)
    : m_SendType(sendType), m_RPCMode(rpcMode), m_Target(target) {
    if (EngineExtensions::IsValid(reference, "NetData.Reference")) {
        m_Reference = *reference;
    } else {
        m_Reference = "Error";
    }
}

void NetData::PushData(const Value& value) {
    if (value.Kind() == Value::EKind::Enum) {
        // The receiver gets a plain 32-bit int here, so the enumeration type is lost and has to be
        // known by the reader.
        m_Buffer->push_back(static_cast<std::int32_t>(value.EnumNumber()));
        return;
    }
    m_Buffer->push_back(value);
}

ByteArray NetData::Serialize() const {
    return Data::TypedBinarySerializer::ToBinary(m_Buffer);
}

ArrayListPtr NetData::Unserialize(const ByteArray& bytes) {
    int index = 0;
    bool error = false;
    Value value;
    // Bytes from a peer are untrusted: a cut or forged buffer must give null, never an exception.
    try {
        value = Data::TypedBinarySerializer::ParseBinary(bytes, index, error);
    } catch (const std::exception&) {
        return nullptr;
    }
    // The parser can report damage through this flag as well as by throwing, so both ways end in
    // null.
    if (error) {
        return nullptr;
    }
    return value.List();
}

bool NetData::ExtractListFromMessage(const std::string& reference, const ByteArray& bytes, ArrayListPtr& list) {
    list = Unserialize(bytes);
    if (!list) {
        QBLog::Log("Error", "NetData.ExtractListFromMessage - error detected in byte buffer: " + reference);
        return false;
    }
    // Still a success: a caller must check for an empty list before it reads a first element.
    if (list->empty()) {
        QBLog::Log("Warning", "NetData.ExtractListFromMessage - a message without body was received as: " + reference);
    }
    return true;
}

}  // namespace ZADidaz::Net
