#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object/Ref.h"
#include "framework/containers/Pair.h"
#include "framework/context/messages/ContextConst.h"
#include "framework/context/messages/MessageBuilder.h"
#include "framework/data/TypeNames.h"
#include "framework/data/Value.h"
#include "framework/fsm/FSMState.h"
#include "framework/object/QBObject.h"
#include "framework/serialization/BatchingList.h"
#include "framework/system/SystemExtensions.h"

namespace ZADidaz::Context {
class ContextManager;
class UserContext;
}  // namespace ZADidaz::Context

namespace ZADidaz::Context::Message {

/// A message between user contexts. It turns itself into the message list, four lists of plain values (recreation
/// ids, routing, body, debug), and a receiver rebuilds an equal message from such a list. A concrete message writes its
/// values in PushMessage and reads them back, with the same types in the same order, in RebuildMessage. Building and
/// rebuilding share one cursor: never run both at once on one object. Main thread only.
class MessageBase : public QBObject {
public:
    MessageBase();

    /// Carry and verify a checksum of the body. Sender and receiver must agree.
    static bool Checksum();
    static void SetChecksum(bool checksum);

    virtual void Execute() {}
    virtual bool CheckValidity(bool /*serverCheck*/) { return true; }
    virtual void PushRecreationIds(ArrayList& /*ids*/) {}
    virtual void PushRouting(ArrayList& routing);
    virtual void RebuildRouting(const ArrayListPtr& routing);
    virtual void PushDebug(ArrayList& debug, const ArrayList& body);
    virtual void RebuildDebug(const ArrayListPtr& debug, const ArrayListPtr& body);
    virtual void PushMessage(ArrayList& /*body*/) {}
    virtual void RebuildMessage(const ArrayListPtr& /*body*/) {}
    /// True restarts the receiver's sequence check from this message's number.
    virtual bool ResetSequenceId() const { return false; }

    ArrayListPtr ToObjectList();
    /// Converts the value for the wire and appends it; a value that converts to null is left out.
    bool PushObject(ArrayList& list, const Value& value);
    void PreMessagePush(ArrayList& body);
    void PostMessagePush(ArrayList& body);

    /// Reads a whole message list. Missing or mistyped parts are logged and read as defaults.
    void Rebuild(const ArrayList& messageList);
    void PreMessagePop(const ArrayListPtr& body);
    void PostMessagePop() { m_ProcessingMessageData = false; }

    template <class T>
    T PopObject(const ArrayListPtr& list) {
        return CanUseBatchingList() ? PopObjectBatched<T>(list) : PopObjectNonBatched<T>(list);
    }

    template <class T>
    T PopObjectNonBatched(const ArrayListPtr& list);

    template <class T>
    T PopObjectBatched(const ArrayListPtr& list);

    static Engine::Vector3 FromArrayListToVector3(const ArrayListPtr& list);
    static Engine::Vector3 FromFloatArrayToVector3(const FloatArray& array);
    static ArrayListPtr FromVector3ToArrayList(const Engine::Vector3& vector);
    static FloatArray FromVector3ToFloatArray(const Engine::Vector3& vector);

    /// Null unless the list holds exactly `wantedCount` values, all of type T.
    template <class T>
    static std::optional<std::vector<T>> FromArrayListToArray(const ArrayListPtr& list, int wantedCount) {
        if (!list || std::ssize(*list) != wantedCount) {
            return std::nullopt;
        }
        std::vector<T> array;
        for (const Value& element : *list) {
            const std::optional<T> typed = element.TryAs<T>();
            if (!typed) {
                return std::nullopt;
            }
            array.push_back(*typed);
        }
        return array;
    }

    template <class T>
    static ArrayListPtr FromArrayToArrayList(const std::vector<T>& array) {
        auto list = MakeArrayList();
        for (const T& element : array) {
            list->push_back(element);
        }
        return list;
    }

    ArrayListPtr FromIntPairToArrayList(const IntPair& pair) const;
    /// The pair stays at its defaults unless the list holds exactly two ints.
    std::shared_ptr<IntPair> FromArrayListToIntPair(const ArrayListPtr& list) const;

    int SenderId() const { return m_SenderId; }
    void SetSenderId(int senderId) { m_SenderId = senderId; }
    Const::ENetDirection NetDirection() const { return m_NetDirection; }
    void SetNetDirection(Const::ENetDirection direction) { m_NetDirection = direction; }
    bool Reliable() const { return m_Reliable; }
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool isDirty) { m_IsDirty = isDirty; }
    std::uint8_t SequenceId() const { return m_SequenceId; }
    /// Also marks the number as set.
    void SetSequenceId(std::uint8_t sequenceId);
    bool SequenceIdSet() const { return m_SequenceIdSet; }
    bool SumChecked() const { return m_SumChecked; }

protected:
    bool CanUseBatchingList() const;

    /// These hand values to a state of a user's game machine, and give the user, or null when nothing was handed.
    /// The first uses the sender.
    std::shared_ptr<UserContext> SendDataToState(const ReferenceKey& stateReference,
                                                 const ReferenceKey& callbackReference, bool skipLocalUser,
                                                 const ArrayList& values);
    std::shared_ptr<UserContext> SendDataToState(int userContextId, const ReferenceKey& stateReference,
                                                 const ReferenceKey& callbackReference, bool skipLocalUser,
                                                 const ArrayList& values);
    std::shared_ptr<UserContext> SendDataToState(const std::shared_ptr<UserContext>& userContext,
                                                 AdvancedFSM::FSMState* state, const ReferenceKey& callbackReference,
                                                 bool skipLocalUser, const ArrayList& values);

    Engine::Ref<ContextManager> m_ContextManager;
    bool m_Reliable = true;

private:
    std::shared_ptr<UserContext> SendDataToStateProcess(const std::shared_ptr<UserContext>& userContext,
                                                        AdvancedFSM::FSMState* state,
                                                        const ReferenceKey& callbackReference, bool skipLocalUser,
                                                        const ArrayList& values);

    /// The next value of a non-batched list, or null after logging why there is none.
    std::optional<Value> TakeNext(const ArrayListPtr& list, std::string_view wantedType);
    void LogPopBatchedError(std::string_view wantedType) const;
    static void LogCouldNotPop(std::string_view wanted, std::string_view expected, const Value& value);
    static std::int32_t BodyChecksum(const ArrayList& body);

    int m_SenderId = -1;
    Const::ENetDirection m_NetDirection = Const::ENetDirection::ClientToServer;
    bool m_IsDirty = false;  // kept for derived messages
    int m_PopIdx = 0;
    bool m_ProcessingMessageData = false;
    Data::BatchingList m_BatchingList;
    bool m_SequenceIdSet = false;
    std::uint8_t m_SequenceId = 0;
    bool m_SumChecked = true;
};

template <class T>
T MessageBase::PopObjectNonBatched(const ArrayListPtr& list) {
    const std::optional<Value> next = TakeNext(list, TypeNameOf<T>());
    if (!next) {
        return T();
    }
    if (const std::optional<T> exact = next->TryAs<T>()) {
        return *exact;
    }
    if constexpr (std::is_enum_v<T>) {
        return MessageBuilder::UncastEnum<T>(*next);
    } else if constexpr (std::is_same_v<T, double>) {
        if (const std::optional<float> single = next->TryAs<float>()) {
            return *single;
        }
        LogCouldNotPop("double", "float", *next);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const std::optional<std::uint8_t> byte = next->TryAs<std::uint8_t>()) {
            return *byte != 0;
        }
        LogCouldNotPop("bool", "byte", *next);
    }
    return T();
}

template <class T>
T MessageBase::PopObjectBatched(const ArrayListPtr& list) {
    bool error = false;
    T result{};
    if constexpr (std::is_same_v<T, bool>) {
        result = m_BatchingList.GetInteger(error) != 0;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        result = SystemExtensions::ToByte(m_BatchingList.GetInteger(error));
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        result = SystemExtensions::ToShort(m_BatchingList.GetInteger(error));
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
        result = static_cast<T>(m_BatchingList.GetInteger(error));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        result = m_BatchingList.GetFloat(error);
    } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
        result = m_BatchingList.GetVector2(error);
    } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
        result = m_BatchingList.GetVector3(error);
    } else {
        return PopObjectNonBatched<T>(list);
    }
    if (error) {
        LogPopBatchedError(TypeNameOf<T>());
    }
    return result;
}

}  // namespace ZADidaz::Context::Message
