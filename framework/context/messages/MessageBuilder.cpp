/*
 * Recreates message objects from received lists and converts enumeration values to and from plain
 * integers. The first recreation id picks one of three callbacks, which a title installs through
 * the accessors; the callback gets the second id to choose the concrete message, and Rebuild then
 * fills that object from the whole list. The enumeration width and the binary format are shared
 * settings that MessageBase consults while pushing and popping, so they affect messages in both
 * directions.
 */
#include "framework/context/messages/MessageBuilder.h"

#include <string>

#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "framework/context/messages/MessageBase.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/system/SystemExtensions.h"

namespace ZADidaz::Context::Message {
namespace {

// The callbacks start out unset, and a kind without one recreates nothing. Enumerations default to
// 32 bits and bodies to the Typed format.
struct BuilderSettings {
    MessageBuilder::RecreateMessageDlg Common;
    MessageBuilder::RecreateMessageDlg Game;
    MessageBuilder::RecreateMessageDlg Sync;
    Const::EIntType DefaultEnumType = Const::EIntType::Int;
    MessageBuilder::EBinaryFormat BinaryFormat = MessageBuilder::EBinaryFormat::Typed;
};

BuilderSettings& Settings() {
    return Engine::ProcessState<BuilderSettings>();
}

// Copies the list to wrap it in a value; used here only for error texts. A list that cannot be
// written as JSON shows as null.
std::string ListAsJson(const ArrayList& list) {
    return Data::CollectionSerializer::ToJson(Value(std::make_shared<ArrayList>(list)), false).value_or("null");
}

/// The number of a byte, short or int id.
std::optional<int> IdNumber(const Value& id) {
    // The width is tried rather than assumed, since the sender's default enumeration type decides
    // it. A byte gives 0 to 255; the wider types can also give negative numbers.
    if (const auto byte = id.TryAs<std::uint8_t>()) {
        return *byte;
    }
    if (const auto shortId = id.TryAs<std::int16_t>()) {
        return *shortId;
    }
    if (const auto intId = id.TryAs<std::int32_t>()) {
        return *intId;
    }
    return std::nullopt;
}

}  // namespace

// Returns a reference so that a title can assign its callback through it. The same holds for the
// two accessors below.
MessageBuilder::RecreateMessageDlg& MessageBuilder::RecreateCommonMessage() {
    return Settings().Common;
}

MessageBuilder::RecreateMessageDlg& MessageBuilder::RecreateGameMessage() {
    return Settings().Game;
}

MessageBuilder::RecreateMessageDlg& MessageBuilder::RecreateSyncMessage() {
    return Settings().Sync;
}

Const::EIntType MessageBuilder::DefaultEnumType() {
    return Settings().DefaultEnumType;
}

// Applies to recreation ids, routing and Typed bodies; a NonTyped body stores enumerations as
// 32-bit integers regardless.
void MessageBuilder::SetDefaultEnumType(Const::EIntType type) {
    Settings().DefaultEnumType = type;
}

MessageBuilder::EBinaryFormat MessageBuilder::BinaryFormat() {
    return Settings().BinaryFormat;
}

// A body must be read in the format it was built in: NonTyped moves its numbers into leading
// arrays, and a Typed read would look for them at their own positions.
void MessageBuilder::SetBinaryFormat(EBinaryFormat format) {
    Settings().BinaryFormat = format;
}

std::shared_ptr<MessageBase> MessageBuilder::RecreateMessage(const ArrayList* messageList) {
    if (!messageList || messageList->empty()) {
        QBLog::Log("Error", "MessageBuilder.RecreateMessage - vals is null or empty");
        return nullptr;
    }
    // A received list is untrusted: anything but a non-empty list of ids first recreates nothing.
    const ArrayListPtr ids = messageList->front().List();
    if (!ids || ids->empty()) {
        return nullptr;
    }
    const auto kind = UncastEnum<Const::ENetMessage>(ids->front());
    const RecreateMessageDlg* recreator = nullptr;
    switch (kind) {
        case Const::ENetMessage::Game:
            recreator = &Settings().Game;
            break;
        case Const::ENetMessage::Sync:
            recreator = &Settings().Sync;
            break;
        case Const::ENetMessage::Common:
            recreator = &Settings().Common;
            break;
        // Transit ends here too, having no callback.
        default:
            return nullptr;
    }
    if (!*recreator) {
        return nullptr;
    }
    // Index 0 held the kind, so the callback starts at 1. For ids 2 and 5, the 2 selects the Game
    // callback, which is then given the position of the 5.
    std::shared_ptr<MessageBase> message = RecreateMessage(*messageList, *ids, 1, *recreator);
    if (message) {
        // The callback only has to supply an object of the right class; its routing, body and
        // debug values are read here.
        message->Rebuild(*messageList);
    }
    return message;
}

// Checks one id, then passes the lists and the unchanged index on, so the callback can count on a
// non-negative integer at that position. A list holding only the kind fails at index 1 and is
// logged as 1 / 1.
std::shared_ptr<MessageBase> MessageBuilder::RecreateMessage(const ArrayList& messageList, const ArrayList& ids,
                                                             int idsIdx, const RecreateMessageDlg& onSuccess) {
    if (idsIdx < 0 || idsIdx >= std::ssize(ids)) {
        QBLog::Log("Error", "MessageBuilder.RecreateMessage - No new Id to read, unable to rebuild message: " +
                                std::to_string(idsIdx) + " / " + std::to_string(ids.size()) + " - " +
                                ListAsJson(messageList));
        return nullptr;
    }
    const Value& id = ids[idsIdx];
    const std::optional<int> number = IdNumber(id);
    if (!number || *number < 0) {
        QBLog::Log("Error", "MessageBuilder.RecreateMessage - the given ID is not an enum value (" + id.TypeName() +
                                ") at idx(" + std::to_string(idsIdx) + ")\n" + ListAsJson(messageList));
        return nullptr;
    }
    if (!onSuccess) {
        return nullptr;
    }
    return onSuccess(messageList, ids, idsIdx);
}

Value MessageBuilder::CastEnum(const Value& value) {
    return CastEnum(value, DefaultEnumType());
}

// The number has to fit the chosen width: 300 fits a short but not a byte, which ends at 255. A
// value that is neither an enumeration nor an integer is logged and carries on as -1.
Value MessageBuilder::CastEnum(const Value& value, Const::EIntType type) {
    // Called with an enumeration value; a plain integer keeps its number rather than throwing.
    const int number =
        value.Kind() == Value::EKind::Enum ? static_cast<int>(value.EnumNumber()) : UncastEnumAsInt(value);
    switch (type) {
        case Const::EIntType::Int:
            return static_cast<std::int32_t>(number);
        case Const::EIntType::Short:
            return SystemExtensions::ToShort(number);
        case Const::EIntType::Byte:
            return SystemExtensions::ToByte(number);
    }
    // Reached only when the type is none of the three widths. PushObject leaves the resulting null
    // out of the list.
    QBLog::Log("Error", "CastEnum: unhandled type - " + Engine::EnumName(type) + " - " + value.ToString());
    return nullptr;
}

// An id that really holds -1 gives the same result as a failure; only the log tells the two apart.
int MessageBuilder::UncastEnumAsInt(const Value& value) {
    if (const std::optional<int> number = IdNumber(value)) {
        return *number;
    }
    QBLog::Log("Error", "UncastEnumAsInt: argument's type is neither byte, nor short, nor int - " + value.ToString() +
                            " - " + value.TypeName());
    return -1;
}

}  // namespace ZADidaz::Context::Message
