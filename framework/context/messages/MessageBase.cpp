/*
 * Builds a message's four-part list, reads such a list back, and hands received values to a state
 * of a user's game machine. ToObjectList pushes ids, routing, body and debug in that order, and
 * Rebuild takes them apart again. Inside the body, and only with the NonTyped format, numbers go
 * into a batching list whose buffers become the body's leading arrays; elsewhere each value keeps
 * its own position. The Pre and Post methods must bracket the body work, since they switch this
 * mode on and off. Reads share one cursor, which is reset for each part.
 */
#include "framework/context/messages/MessageBase.h"

#include "engine/core/object/ProcessState.h"
#include "framework/checks/Validity.h"
#include "framework/context/ContextManager.h"
#include "framework/context/UserContext.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/TypedBinarySerializer.h"

namespace ZADidaz::Context::Message {
namespace {

// Holds one setting for messages in general, not one per object; off until SetChecksum turns it
// on.
struct MessageStatics {
    bool Checksum = false;
};

bool IsValueOf(const Value& value, Value::EKind kind) {
    return value.Kind() == kind;
}

}  // namespace

// The manager is looked up once, at construction. SendDataToState treats a null one like an
// unknown user.
MessageBase::MessageBase() : m_ContextManager(ContextManager::Instance().get()) {}

bool MessageBase::Checksum() {
    return Engine::ProcessState<MessageStatics>().Checksum;
}

void MessageBase::SetChecksum(bool checksum) {
    Engine::ProcessState<MessageStatics>().Checksum = checksum;
}

// The separate mark is needed because an unset number also reads as 0. PushDebug looks at the mark
// to decide whether to send the number.
void MessageBase::SetSequenceId(std::uint8_t sequenceId) {
    m_SequenceId = sequenceId;
    m_SequenceIdSet = true;
}

// True only between the Pre and Post calls of a NonTyped body. The format must not change in
// between: PostMessagePush would then skip the buffers, and the numbers collected so far would not
// reach the body.
bool MessageBase::CanUseBatchingList() const {
    return m_ProcessingMessageData && MessageBuilder::BinaryFormat() == MessageBuilder::EBinaryFormat::NonTyped;
}

// Ids and routing are pushed before PreMessagePush, so they stay unbatched and can be read without
// buffers. The debug part comes last because its checksum covers the finished body, including the
// buffers that PostMessagePush inserts.
ArrayListPtr MessageBase::ToObjectList() {
    auto messageList = MakeArrayList();
    auto ids = MakeArrayList();
    auto routing = MakeArrayList();
    auto body = MakeArrayList();
    auto debug = MakeArrayList();
    PushRecreationIds(*ids);
    messageList->push_back(ids);
    PushRouting(*routing);
    messageList->push_back(routing);
    PreMessagePush(*body);
    PushMessage(*body);
    PostMessagePush(*body);
    messageList->push_back(body);
    PushDebug(*debug, *body);
    messageList->push_back(debug);
    return messageList;
}

bool MessageBase::PushObject(ArrayList& list, const Value& value) {
    Value converted = value;
    const Value::EKind kind = value.Kind();
    if (!CanUseBatchingList()) {
        // PopObjectNonBatched turns this byte back into a bool, nonzero meaning true.
        if (kind == Value::EKind::Bool) {
            converted = SystemExtensions::ToByte(value.As<bool>());
        } else if (kind == Value::EKind::Double) {
            // Doubles travel in single precision, so 0.1 arrives as the nearest float to it. A
            // reader may still ask for a double.
            converted = static_cast<float>(value.As<double>());
        } else if (kind == Value::EKind::Enum) {
            converted = MessageBuilder::CastEnum(value);
        }
        // No placeholder is written for a null, so values pushed after it move up one position in
        // the list.
        if (!converted.IsNull()) {
            list.push_back(converted);
        }
        return true;
    }
    // Batched integers are widened to 32 bits to share one buffer. Their original type is not
    // recorded; the type asked for in PopObjectBatched decides how each is narrowed again, which
    // is why the read order must match the push order.
    if (kind == Value::EKind::Byte) {
        converted = static_cast<std::int32_t>(value.As<std::uint8_t>());
    } else if (kind == Value::EKind::Short) {
        converted = static_cast<std::int32_t>(value.As<std::int16_t>());
    } else if (kind == Value::EKind::Bool) {
        converted = static_cast<std::int32_t>(value.As<bool>() ? 1 : 0);
    } else if (kind == Value::EKind::Enum) {
        // Takes the number directly, so the default enumeration width has no effect on batched
        // bodies.
        converted = static_cast<std::int32_t>(value.EnumNumber());
    } else if (kind == Value::EKind::Double) {
        converted = static_cast<float>(value.As<double>());
    }
    // Whatever the batching list hands back stays in the body as an ordinary element, and the
    // reader finds it through the cursor rather than the buffers.
    const Value kept = m_BatchingList.Add(converted);
    if (!kept.IsNull()) {
        list.push_back(kept);
    }
    return true;
}

// The mode flag has to be set before the test, which reads it. Clearing drops numbers left from an
// earlier build or read of the same object.
void MessageBase::PreMessagePush(ArrayList& /*body*/) {
    m_ProcessingMessageData = true;
    if (CanUseBatchingList()) {
        m_BatchingList.Clear();
    }
}

void MessageBase::PostMessagePush(ArrayList& body) {
    if (CanUseBatchingList()) {
        const IntArray ints = m_BatchingList.IntBuffer();
        const FloatArray floats = m_BatchingList.FloatBuffer();
        // An empty buffer is left out, unless the body's own first array would then be read as that buffer.
        const bool firstIsInts = !body.empty() && IsValueOf(body.front(), Value::EKind::IntArray);
        // Both tests must run before the inserts below, which change the front element. Example:
        // with no batched numbers and a body starting with its own float array, an empty float
        // array goes in front; PreMessagePop takes that one as the buffer and leaves the body's
        // own array in place.
        const bool firstIsFloats = !body.empty() && IsValueOf(body.front(), Value::EKind::FloatArray);
        if (!floats.empty() || firstIsFloats) {
            body.insert(body.begin(), floats);
        }
        // Inserted after the floats so that the ints end up first, the order PreMessagePop
        // expects. With floats present and no ints, a body that begins with an int array needs no
        // empty one, as the float buffer already stands before it.
        if (!ints.empty() || (floats.empty() && firstIsInts)) {
            body.insert(body.begin(), ints);
        }
    }
    // Cleared only after the test above, which depends on it, and in both formats, so that the
    // debug part is pushed unbatched.
    m_ProcessingMessageData = false;
}

void MessageBase::PushRouting(ArrayList& routing) {
    PushObject(routing, static_cast<std::int32_t>(m_SenderId));
    PushObject(routing, m_NetDirection);
}

// A missing sender reads as 0, not as the -1 a new message starts with; a missing direction reads
// as ClientToServer.
void MessageBase::RebuildRouting(const ArrayListPtr& routing) {
    m_PopIdx = 0;
    m_SenderId = PopObject<std::int32_t>(routing);
    m_NetDirection = PopObject<Const::ENetDirection>(routing);
}

// The leading byte tells the reader whether a sequence number follows. With number 7 and checksums
// on, the list is 1, 7, sum; without a number it is 0, sum.
void MessageBase::PushDebug(ArrayList& debug, const ArrayList& body) {
    PushObject(debug, static_cast<std::uint8_t>(m_SequenceIdSet ? 1 : 0));
    if (m_SequenceIdSet) {
        PushObject(debug, m_SequenceId);
    }
    if (Checksum()) {
        PushObject(debug, BodyChecksum(body));
    }
}

// Must mirror PushDebug step by step. A leading 0 leaves the number and its mark as they were.
void MessageBase::RebuildDebug(const ArrayListPtr& debug, const ArrayListPtr& body) {
    m_PopIdx = 0;
    if (PopObject<std::uint8_t>(debug) != 0) {
        SetSequenceId(PopObject<std::uint8_t>(debug));
    }
    if (Checksum()) {
        const std::int32_t received = PopObject<std::int32_t>(debug);
        // The outcome is only recorded, for callers to read through SumChecked. Rebuild gets here
        // after RebuildMessage, so the result is not yet known while the body is being read. A
        // null body counts as a mismatch.
        m_SumChecked = body && received == BodyChecksum(*body);
    }
}

// Adds up the bytes of the serialized body, so bytes 200 and 100 give 300. The sum is unsigned
// because its overflow wraps in a defined way. Both ends must serialize the body to the same bytes
// for the sums to agree.
std::int32_t MessageBase::BodyChecksum(const ArrayList& body) {
    const ByteArray bytes = Data::TypedBinarySerializer::ToBinary(std::make_shared<ArrayList>(body));
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : bytes) {
        sum += byte;
    }
    return static_cast<std::int32_t>(sum);
}

void MessageBase::Rebuild(const ArrayList& messageList) {
    m_PopIdx = 0;
    const auto list = std::make_shared<ArrayList>(messageList);
    // Pops the recreation ids only to move past them; MessageBuilder has used them already. The
    // remaining parts are also fetched before the first is read, because RebuildRouting and the
    // later steps reset this same cursor.
    PopObjectNonBatched<ArrayListPtr>(list);
    const ArrayListPtr routing = PopObjectNonBatched<ArrayListPtr>(list);
    const ArrayListPtr body = PopObjectNonBatched<ArrayListPtr>(list);
    const ArrayListPtr debug = PopObjectNonBatched<ArrayListPtr>(list);
    RebuildRouting(routing);
    PreMessagePop(body);
    RebuildMessage(body);
    PostMessagePop();
    RebuildDebug(debug, body);
}

// Leaves the cursor on the first element that is not a buffer, where unbatched reads of the body
// start. With an int array, a float array and a string, it stops at index 2.
void MessageBase::PreMessagePop(const ArrayListPtr& body) {
    m_PopIdx = 0;
    m_ProcessingMessageData = true;
    if (!CanUseBatchingList()) {
        return;
    }
    // Cleared before the null check, so a missing body cannot yield numbers from an earlier
    // message.
    m_BatchingList.Clear();
    if (!body) {
        return;
    }
    if (m_PopIdx < std::ssize(*body) && IsValueOf((*body)[m_PopIdx], Value::EKind::IntArray)) {
        m_BatchingList.SetIntBuffer((*body)[m_PopIdx].As<IntArray>());
        ++m_PopIdx;
    }
    if (m_PopIdx < std::ssize(*body) && IsValueOf((*body)[m_PopIdx], Value::EKind::FloatArray)) {
        m_BatchingList.SetFloatBuffer((*body)[m_PopIdx].As<FloatArray>());
        ++m_PopIdx;
    }
}

// Running off the end leaves the cursor where it is, so further reads fail at the same index.
std::optional<Value> MessageBase::TakeNext(const ArrayListPtr& list, std::string_view wantedType) {
    if (!list || m_PopIdx < 0 || m_PopIdx >= std::ssize(*list)) {
        const std::string state = list ? "contains " + std::to_string(list->size()) + " objects" : "is null";
        QBLog::Log("Error", GetTypeName() + " - Trying to pop object of type '" + std::string(wantedType) +
                                "' at idx " + std::to_string(m_PopIdx) + " but list " + state);
        return std::nullopt;
    }
    // Advances before the null check: a null at index 2 costs that one value, and the next read
    // takes index 3.
    const int index = m_PopIdx++;
    const Value& value = (*list)[index];
    if (value.IsNull()) {
        QBLog::Log("Error", "Null object at index " + std::to_string(index));
        return std::nullopt;
    }
    return value;
}

void MessageBase::LogPopBatchedError(std::string_view wantedType) const {
    QBLog::Log("Error", "PopObjectBatched: an error occured while reading from ints or floats buffer - " +
                            std::string(wantedType));
}

void MessageBase::LogCouldNotPop(std::string_view wanted, std::string_view expected, const Value& value) {
    QBLog::Log("Error", "PopObjectNonBatched: couldn't pop " + std::string(wanted) + ". Expected " +
                            std::string(expected) + " value, got " + value.TypeName());
}

// A wrong length gives the default vector, while a component that does not read as a float becomes
// 0 and leaves the other two intact.
Engine::Vector3 MessageBase::FromArrayListToVector3(const ArrayListPtr& list) {
    if (!list || list->size() != 3) {
        return {};
    }
    const auto component = [&](int i) { return (*list)[i].ValueOr<float>(0.0f); };
    return {component(0), component(1), component(2)};
}

Engine::Vector3 MessageBase::FromFloatArrayToVector3(const FloatArray& array) {
    if (array.size() != 3) {
        return {};
    }
    return {array[0], array[1], array[2]};
}

ArrayListPtr MessageBase::FromVector3ToArrayList(const Engine::Vector3& vector) {
    return MakeArrayList({vector.x, vector.y, vector.z});
}

FloatArray MessageBase::FromVector3ToFloatArray(const Engine::Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

// The casts fix the element type to the 32-bit integer that FromArrayListToIntPair asks for.
ArrayListPtr MessageBase::FromIntPairToArrayList(const IntPair& pair) const {
    return MakeArrayList({static_cast<std::int32_t>(pair.A()), static_cast<std::int32_t>(pair.B())});
}

std::shared_ptr<IntPair> MessageBase::FromArrayListToIntPair(const ArrayListPtr& list) const {
    auto pair = MakeQBObject<IntPair>();
    const auto ints = FromArrayListToArray<std::int32_t>(list, 2);
    if (ints) {
        pair->SetA((*ints)[0]);
        pair->SetB((*ints)[1]);
    }
    return pair;
}

std::shared_ptr<UserContext> MessageBase::SendDataToState(const ReferenceKey& stateReference,
                                                          const ReferenceKey& callbackReference, bool skipLocalUser,
                                                          const ArrayList& values) {
    return SendDataToState(m_SenderId, stateReference, callbackReference, skipLocalUser, values);
}

// Resolves user, game machine and state in turn, each from the one before, and stops with null at
// the first that is not valid. The prefix names the concrete message and the failing step.
std::shared_ptr<UserContext> MessageBase::SendDataToState(int userContextId, const ReferenceKey& stateReference,
                                                          const ReferenceKey& callbackReference, bool skipLocalUser,
                                                          const ArrayList& values) {
    const std::string prefix = GetTypeName() + ".SendDataToState";
    const std::shared_ptr<UserContext> user = m_ContextManager ? m_ContextManager->GetContext(userContextId) : nullptr;
    if (!EngineExtensions::IsValid(user, prefix + ".UserContext(" + std::to_string(userContextId) + ")")) {
        return nullptr;
    }
    const std::shared_ptr<AdvancedFSM::FSM> gameFsm = user->GameFsm();
    if (!EngineExtensions::IsValid(gameFsm, prefix + ".GameFsm")) {
        return nullptr;
    }
    AdvancedFSM::FSMState* state = gameFsm->GetState(stateReference);
    if (!EngineExtensions::IsValid(state,
                                   prefix + " - Unable to retrive user's state (" + stateReference.ToString() + ")")) {
        return nullptr;
    }
    return SendDataToStateProcess(user, state, callbackReference, skipLocalUser, values);
}

std::shared_ptr<UserContext> MessageBase::SendDataToState(const std::shared_ptr<UserContext>& userContext,
                                                          AdvancedFSM::FSMState* state,
                                                          const ReferenceKey& callbackReference, bool skipLocalUser,
                                                          const ArrayList& values) {
    const std::string prefix = GetTypeName() + ".SendDataToState";
    if (!EngineExtensions::IsValid(userContext, prefix + ".UserContext") ||
        !EngineExtensions::IsValid(state, prefix + ".FSMState")) {
        return nullptr;
    }
    return SendDataToStateProcess(userContext, state, callbackReference, skipLocalUser, values);
}

// Both lookups end here with user and state already checked. A skipped local player also gives
// null, so null does not by itself mean an error.
std::shared_ptr<UserContext> MessageBase::SendDataToStateProcess(const std::shared_ptr<UserContext>& userContext,
                                                                 AdvancedFSM::FSMState* state,
                                                                 const ReferenceKey& callbackReference,
                                                                 bool skipLocalUser, const ArrayList& values) {
    if (skipLocalUser && userContext->IsLocalPlayer()) {
        return nullptr;
    }
    state->ReceiveData(callbackReference, values);
    return userContext;
}

}  // namespace ZADidaz::Context::Message
