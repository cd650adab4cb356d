#include "framework/serialization/TypedBinaryWriter.h"

#include <algorithm>
#include <utility>

#include "engine/core/text/Encoding.h"
#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Data {

template <typename Array>
void TypedBinaryWriter::WriteArray(EType tag, const Array& array, bool typed) {
    WriteTag(tag, typed);
    WriteInteger(EType::Int, static_cast<std::uint32_t>(array.size()), false);
    for (const auto element : array) {
        WriteBytes(BinarySerializer::SerializeB(element));
    }
}

void TypedBinaryWriter::Write(const Value& value, bool typed) {
    using EKind = Value::EKind;
    switch (value.Kind()) {
        case EKind::Null:
            throw NullValueError("A null value has no binary form");
        case EKind::Byte:
            return WritePlain(EType::Byte, value, typed);
        case EKind::Float:
            return WritePlain(EType::Float, value, typed);
        case EKind::Double:
            return WritePlain(EType::Double, value, typed);
        case EKind::Vector2:
            return WritePlain(EType::Vector2, value, typed);
        case EKind::Vector3:
            return WritePlain(EType::Vector3, value, typed);
        case EKind::Short:
            WriteTag(EType::Short, typed);
            return WriteBigEndian(static_cast<std::uint32_t>(value.As<std::int16_t>()), 2);
        case EKind::Int:
            return WriteInteger(EType::Int, static_cast<std::uint32_t>(value.As<std::int32_t>()), typed);
        case EKind::UInt:
            if (typed && !std::in_range<std::int32_t>(value.As<std::uint32_t>())) {
                throw std::overflow_error("A typed uint cannot hold " + value.ToString());
            }
            return WriteInteger(EType::UInt, value.As<std::uint32_t>(), typed);
        case EKind::String:
            return WriteText(EType::String, Engine::Encoding::Ascii().GetBytes(value.ToString()), typed);
        case EKind::StringUtf16:
            return WriteText(EType::StringUtf16, Engine::Encoding::Utf16().GetBytes(value.ToString()), typed);
        case EKind::ByteArray:
            return WriteArray(EType::ByteArray, value.As<ByteArray>(), typed);
        case EKind::IntArray:
            return WriteArray(EType::IntArray, value.As<IntArray>(), typed);
        case EKind::FloatArray:
            return WriteArray(EType::FloatArray, value.As<FloatArray>(), typed);
        case EKind::Table:
            return WriteTable(*value.Table(), typed);
        case EKind::List:
        case EKind::Array:
            return WriteList(value.Elements(), typed);
        default:
            QBLog::Log("Error", "object.ToBinary() - Unknown type: " + value.ToString() + " - " + value.FullTypeName(),
                       false);
            return WriteTag(EType::Count);
    }
}

void TypedBinaryWriter::WriteTable(const Hashtable& table, bool typed) {
    const auto hasValue = [](const DictionaryEntry& entry) { return !entry.Value.IsNull(); };
    Descend();
    WriteTag(EType::Hashtable, typed);
    WriteInteger(EType::Int, static_cast<std::uint32_t>(std::ranges::count_if(table, hasValue)), typed);
    for (const DictionaryEntry& entry : table) {
        if (hasValue(entry)) {
            WriteTag(EType::Key);
            Write(entry.Key, true);
            WriteTag(EType::Value);
            Write(entry.Value, true);
        }
    }
    --m_Depth;
}

void TypedBinaryWriter::WriteList(const ArrayList& list, bool typed) {
    Descend();
    WriteTag(EType::ArrayList, typed);
    WriteInteger(EType::Int, static_cast<std::uint32_t>(list.size()), typed);
    for (const Value& element : list) {
        Write(element, true);
    }
    --m_Depth;
}

void TypedBinaryWriter::Descend() {
    if (++m_Depth > c_MaxNesting) {
        throw FormatError("The value is nested too deeply for the binary form");
    }
}

void TypedBinaryWriter::WriteTag(EType tag, bool typed) {
    if (typed) {
        m_Output.push_back(static_cast<std::uint8_t>(tag));
    }
}

void TypedBinaryWriter::WriteBytes(ByteView bytes) {
    m_Output.insert(m_Output.end(), bytes.begin(), bytes.end());
}

void TypedBinaryWriter::WriteBigEndian(std::uint32_t value, int byteCount) {
    for (int byte = byteCount - 1; byte >= 0; --byte) {
        m_Output.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
}

void TypedBinaryWriter::WriteInteger(EType tag, std::uint32_t bits, bool typed) {
    if (typed) {
        WriteTag(tag);
        WriteBigEndian(bits, 4);
    } else {
        WriteBytes(BinarySerializer::SerializeB(bits));
    }
}

void TypedBinaryWriter::WritePlain(EType tag, const Value& value, bool typed) {
    WriteTag(tag, typed);
    WriteBytes(BinarySerializer::SerializeB(value));
}

void TypedBinaryWriter::WriteText(EType tag, ByteView bytes, bool typed) {
    WriteTag(tag, typed);
    WriteInteger(EType::Int, static_cast<std::uint32_t>(bytes.size()), typed);
    WriteBytes(bytes);
}

}  // namespace ZADidaz::Data
