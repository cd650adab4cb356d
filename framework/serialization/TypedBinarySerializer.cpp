#include "framework/serialization/TypedBinarySerializer.h"

#include "engine/core/crypto/Base64.h"
#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/TypedBinaryReader.h"
#include "framework/serialization/TypedBinaryWriter.h"

namespace ZADidaz::Data {

using Context::Const::EType;

ByteArray TypedBinarySerializer::ToBinary(const Value& value, bool typed) {
    ByteArray bytes;
    TypedBinaryWriter(bytes).Write(value, typed);
    return bytes;
}

ByteArray TypedBinarySerializer::ToBinary(const Hashtable& table, bool typed) {
    ByteArray bytes;
    TypedBinaryWriter(bytes).WriteTable(table, typed);
    return bytes;
}

ByteArray TypedBinarySerializer::ToBinary(const ArrayListPtr& list, bool typed) {
    return ToBinary(Value(list ? list : MakeArrayList()), typed);
}

std::string TypedBinarySerializer::ToBinaryString(ByteView bytes) {
    return Engine::Base64::Encode(bytes);
}

ByteArray TypedBinarySerializer::FromBinaryString(std::string_view text) {
    std::optional<ByteArray> bytes = Engine::Base64::Decode(text);
    if (!bytes) {
        throw FormatError("The text is not valid Base64");
    }
    return *std::move(bytes);
}

HashtablePtr TypedBinarySerializer::ParseBinary(ByteView bytes) {
    int index = 0;
    bool error = false;
    const Value value = ParseBinary(bytes, index, error);
    if (value.Kind() != Value::EKind::Table) {
        QBLog::Log("Error", "Binary file error: base type is not Hashtable but " +
                                (value.IsNull() ? "<null>" : value.TypeName()));
    }
    return value.Table();
}

Value TypedBinarySerializer::ParseBinary(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).ReadAny(typed);
}

Value TypedBinarySerializer::ParseBinary(ByteView bytes, int& index, bool& error) {
    return ParseBinary(bytes, true, index, error);
}

Value TypedBinarySerializer::ParseAsType(const std::type_info& type, ByteView bytes, bool typed, int& index,
                                         bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(type, typed);
}

std::uint8_t TypedBinarySerializer::ParseBinaryByte(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Byte, typed).As<std::uint8_t>();
}

std::uint8_t TypedBinarySerializer::ParseBinaryByte(ByteView bytes, int& index, bool& error) {
    return ParseBinaryByte(bytes, true, index, error);
}

std::int16_t TypedBinarySerializer::ParseBinaryShort(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Short, typed).As<std::int16_t>();
}

std::int16_t TypedBinarySerializer::ParseBinaryShort(ByteView bytes, int& index, bool& error) {
    return ParseBinaryShort(bytes, true, index, error);
}

std::int32_t TypedBinarySerializer::ParseBinaryInt(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Int, typed).As<std::int32_t>();
}

std::int32_t TypedBinarySerializer::ParseBinaryInt(ByteView bytes, int& index, bool& error) {
    return ParseBinaryInt(bytes, true, index, error);
}

std::uint32_t TypedBinarySerializer::ParseBinaryUInt(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::UInt, typed).As<std::uint32_t>();
}

std::uint32_t TypedBinarySerializer::ParseBinaryUInt(ByteView bytes, int& index, bool& error) {
    return ParseBinaryUInt(bytes, true, index, error);
}

float TypedBinarySerializer::ParseBinaryFloat(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Float, typed).As<float>();
}

float TypedBinarySerializer::ParseBinaryFloat(ByteView bytes, int& index, bool& error) {
    return ParseBinaryFloat(bytes, true, index, error);
}

double TypedBinarySerializer::ParseBinaryDouble(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Double, typed).As<double>();
}

double TypedBinarySerializer::ParseBinaryDouble(ByteView bytes, int& index, bool& error) {
    return ParseBinaryDouble(bytes, true, index, error);
}

std::string TypedBinarySerializer::ParseBinaryString(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::String, typed).As<std::string>();
}

std::string TypedBinarySerializer::ParseBinaryString(ByteView bytes, int& index, bool& error) {
    return ParseBinaryString(bytes, true, index, error);
}

StringUtf16 TypedBinarySerializer::ParseBinaryStringUtf16(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::StringUtf16, typed).As<StringUtf16>();
}

StringUtf16 TypedBinarySerializer::ParseBinaryStringUtf16(ByteView bytes, int& index, bool& error) {
    return ParseBinaryStringUtf16(bytes, true, index, error);
}

Engine::Vector2 TypedBinarySerializer::ParseBinaryVector2(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Vector2, typed).As<Engine::Vector2>();
}

Engine::Vector2 TypedBinarySerializer::ParseBinaryVector2(ByteView bytes, int& index, bool& error) {
    return ParseBinaryVector2(bytes, true, index, error);
}

Engine::Vector3 TypedBinarySerializer::ParseBinaryVector3(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Vector3, typed).As<Engine::Vector3>();
}

Engine::Vector3 TypedBinarySerializer::ParseBinaryVector3(ByteView bytes, int& index, bool& error) {
    return ParseBinaryVector3(bytes, true, index, error);
}

std::optional<ByteArray> TypedBinarySerializer::ParseBinaryByteArray(ByteView bytes, bool typed, int& index,
                                                                     bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::ByteArray, typed).TryAs<ByteArray>();
}

std::optional<ByteArray> TypedBinarySerializer::ParseBinaryByteArray(ByteView bytes, int& index, bool& error) {
    return ParseBinaryByteArray(bytes, true, index, error);
}

std::optional<IntArray> TypedBinarySerializer::ParseBinaryIntArray(ByteView bytes, bool typed, int& index,
                                                                   bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::IntArray, typed).TryAs<IntArray>();
}

std::optional<IntArray> TypedBinarySerializer::ParseBinaryIntArray(ByteView bytes, int& index, bool& error) {
    return ParseBinaryIntArray(bytes, true, index, error);
}

std::optional<FloatArray> TypedBinarySerializer::ParseBinaryFloatArray(ByteView bytes, bool typed, int& index,
                                                                       bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::FloatArray, typed).TryAs<FloatArray>();
}

std::optional<FloatArray> TypedBinarySerializer::ParseBinaryFloatArray(ByteView bytes, int& index, bool& error) {
    return ParseBinaryFloatArray(bytes, true, index, error);
}

HashtablePtr TypedBinarySerializer::ParseBinaryHashtable(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::Hashtable, typed).As<HashtablePtr>();
}

HashtablePtr TypedBinarySerializer::ParseBinaryHashtable(ByteView bytes, int& index, bool& error) {
    return ParseBinaryHashtable(bytes, true, index, error);
}

ArrayListPtr TypedBinarySerializer::ParseBinaryArrayList(ByteView bytes, bool typed, int& index, bool& error) {
    return TypedBinaryReader(bytes, index, error).Read(EType::ArrayList, typed).As<ArrayListPtr>();
}

ArrayListPtr TypedBinarySerializer::ParseBinaryArrayList(ByteView bytes, int& index, bool& error) {
    return ParseBinaryArrayList(bytes, true, index, error);
}

HashtablePtr TypedBinarySerializer::ParseBinaryHashtable(ByteView bytes) {
    int index = 0;
    bool error = false;
    return ParseBinaryHashtable(bytes, index, error);
}

ArrayListPtr TypedBinarySerializer::ParseBinaryArrayList(ByteView bytes) {
    int index = 0;
    bool error = false;
    return ParseBinaryArrayList(bytes, index, error);
}

}  // namespace ZADidaz::Data
