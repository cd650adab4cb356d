#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "framework/context/messages/ContextConst.h"
#include "framework/data/Value.h"

namespace ZADidaz::Context::Message {

class MessageBase;

/// Turns received message lists back into messages, through the recreators a title registers for each kind, and
/// converts enumeration values to and from small integers. The settings are process-wide: set them before the first
/// message, equal on every device. Main thread only.
class MessageBuilder {
public:
    enum class EBinaryFormat { Typed = 0, NonTyped = 1 };

    /// Takes the message list, its ids and the index of the id to read; gives the message or null.
    using RecreateMessageDlg =
        std::function<std::shared_ptr<MessageBase>(const ArrayList& list, const ArrayList& ids, int idsIdx)>;

    static RecreateMessageDlg& RecreateCommonMessage();
    static RecreateMessageDlg& RecreateGameMessage();
    static RecreateMessageDlg& RecreateSyncMessage();

    static Const::EIntType DefaultEnumType();
    static void SetDefaultEnumType(Const::EIntType type);
    /// NonTyped gathers the numbers of bodies into one int and one float array.
    static EBinaryFormat BinaryFormat();
    static void SetBinaryFormat(EBinaryFormat format);

    /// Null for a list of an unknown kind or without a registered recreator; otherwise the rebuilt message.
    static std::shared_ptr<MessageBase> RecreateMessage(const ArrayList* messageList);
    /// The step a recreator uses to descend one level of ids.
    static std::shared_ptr<MessageBase> RecreateMessage(const ArrayList& messageList, const ArrayList& ids, int idsIdx,
                                                        const RecreateMessageDlg& onSuccess);

    /// The value's number in the default width, or null for an unknown width.
    static Value CastEnum(const Value& value);
    static Value CastEnum(const Value& value, Const::EIntType type);
    static Value CastEnumToByte(const Value& value) { return CastEnum(value, Const::EIntType::Byte); }
    static Value CastEnumToShort(const Value& value) { return CastEnum(value, Const::EIntType::Short); }
    static Value CastEnumToInt(const Value& value) { return CastEnum(value, Const::EIntType::Int); }

    /// The number of a byte, short or int; -1, logged, for anything else.
    static int UncastEnumAsInt(const Value& value);

    /// The member with the value's number; the default member below -1.
    template <class T>
    requires std::is_enum_v<T>
    static T UncastEnum(const Value& value) {
        const int number = UncastEnumAsInt(value);
        if (number < -1) {
            return T();
        }
        return static_cast<T>(number);
    }
};

}  // namespace ZADidaz::Context::Message
