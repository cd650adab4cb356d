#pragma once

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/crypto/Guid.h"
#include "engine/core/time/DateTime.h"
#include "sdk/core/helpers/Decimal.h"

namespace Kavrin {

/// One argument of a log line, turned into text when the line is written: whoever keeps the line for later (the facts
/// writer packs them on another thread) never sees the object change. The kind says what the value was, and numbers,
/// identifiers, decimals and times keep their value beside the text, so that a binary pack can write it as it was.
class LogArgument {
public:
    enum class Kind {
        Null,
        Text,
        Boolean,
        Character,
        Integer,
        Unsigned,
        Real,
        Guid,
        Decimal,
        DateTime,
        Enumeration,
        Message
    };

    LogArgument() = default;
    LogArgument(std::nullptr_t) {}
    LogArgument(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    LogArgument(const char* text);
    LogArgument(std::optional<std::string> text);
    LogArgument(bool value) : m_Kind(Kind::Boolean), m_Text(value ? "True" : "False"), m_Signed(value ? 1 : 0) {}
    LogArgument(char value) : m_Kind(Kind::Character), m_Text(1, value), m_Size(1), m_Signed(value) {}
    LogArgument(const Engine::Guid& value);
    LogArgument(const Kavrin::Decimal& value);
    /// Written as Unix milliseconds: a time before 1970 as 0, whatever its kind.
    LogArgument(const Engine::DateTime& value);
    LogArgument(const google::protobuf::Message& message);
    LogArgument(const google::protobuf::Message* message);

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) LogArgument(T value)
        : m_Kind(std::is_signed_v<T> ? Kind::Integer : Kind::Unsigned),
          m_Text(std::to_string(value)),
          m_Size(static_cast<int>(sizeof(T))),
          m_Signed(static_cast<std::int64_t>(value)),
          m_Unsigned(static_cast<std::uint64_t>(value)) {}

    template <class T>
    requires std::is_floating_point_v<T> LogArgument(T value)
        : m_Kind(Kind::Real),
          m_Text(std::to_string(value)),
          m_Size(static_cast<int>(sizeof(T))),
          m_Real(static_cast<double>(value)) {}

    /// An enumeration value: the line shows the value's name ("Online"), a pack the type's too ("OnlineState.Online").
    static LogArgument Enumeration(const std::string& typeName, std::string valueName);

    /// A value of a contract's enumeration, under the short names of the contracts: "ErrorCode.SdkInternalError", and
    /// the number for a value that the enumeration lacks.
    template <class E>
    requires google::protobuf::is_proto_enum<E>::value static LogArgument Enumeration(E value) {
        return Enumeration(google::protobuf::GetEnumDescriptor<E>()->name(), EnumText(value));
    }

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    /// Empty for null.
    const std::string& Text() const { return m_Text; }
    /// "Type.Value" for an enumeration; the text for every other kind.
    const std::string& QualifiedText() const { return m_Kind == Kind::Enumeration ? m_Qualified : m_Text; }
    /// Bytes of the value for numbers, characters and booleans; 0 for the others.
    int Size() const { return m_Size; }
    /// The value of a number, character or boolean, as it was given; for a time its Unix milliseconds.
    std::int64_t Signed() const { return m_Signed; }
    std::uint64_t Unsigned() const { return m_Unsigned; }
    double Real() const { return m_Real; }
    const Engine::Guid& GuidValue() const { return m_Guid; }
    const Kavrin::Decimal& DecimalValue() const { return m_Decimal; }

    bool operator==(const LogArgument&) const = default;

private:
    Kind m_Kind = Kind::Null;
    std::string m_Text;
    std::string m_Qualified;
    int m_Size = 0;
    std::int64_t m_Signed = 0;
    std::uint64_t m_Unsigned = 0;
    double m_Real = 0.0;
    Engine::Guid m_Guid;
    Kavrin::Decimal m_Decimal;
};

}  // namespace Kavrin
