#include "framework/serialization/TypedBinaryReader.h"

#include <algorithm>
#include <utility>

#include "engine/core/text/Encoding.h"
#include "framework/data/Errors.h"
#include "framework/data/Hashtable.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Data {

namespace {

struct TaggedKind {
    TypedBinaryReader::EType Tag;
    const std::type_info& Type;
    /// The kind's name in an error line.
    std::string_view Word;
    Value (*Fallback)();
};

template <typename T>
Value ZeroOf() {
    return Value::From(T{});
}

std::span<const TaggedKind> TaggedKinds() {
    using EType = TypedBinaryReader::EType;
    static const TaggedKind s_Kinds[] = {
        {EType::Int, typeid(std::int32_t), "int", ZeroOf<std::int32_t>},
        {EType::Float, typeid(float), "float", ZeroOf<float>},
        {EType::String, typeid(std::string), "string", ZeroOf<std::string>},
        {EType::Hashtable, typeid(Hashtable), "hashtable", ZeroOf<Hashtable>},
        {EType::ArrayList, typeid(ArrayList), "arraylist", ZeroOf<ArrayList>},
        {EType::Vector3, typeid(Engine::Vector3), "Vector3", ZeroOf<Engine::Vector3>},
        {EType::Double, typeid(double), "double", ZeroOf<double>},
        {EType::Byte, typeid(std::uint8_t), "byte", ZeroOf<std::uint8_t>},
        {EType::Short, typeid(std::int16_t), "short", ZeroOf<std::int16_t>},
        {EType::Vector2, typeid(Engine::Vector2), "Vector2", ZeroOf<Engine::Vector2>},
        {EType::ByteArray, typeid(ByteArray), "ByteArray", ZeroOf<Value>},
        {EType::IntArray, typeid(IntArray), "IntArray", ZeroOf<Value>},
        {EType::FloatArray, typeid(FloatArray), "FloatArray", ZeroOf<Value>},
        {EType::StringUtf16, typeid(StringUtf16), "StringUtf16", ZeroOf<StringUtf16>},
        {EType::UInt, typeid(std::uint32_t), "uint", ZeroOf<std::uint32_t>},
    };
    return s_Kinds;
}

const TaggedKind* FindTaggedKind(TypedBinaryReader::EType tag) {
    const auto kinds = TaggedKinds();
    const auto found = std::ranges::find(kinds, tag, &TaggedKind::Tag);
    return found == kinds.end() ? nullptr : &*found;
}

int RequirePositive(std::uint32_t bits) {
    if (!std::in_range<int>(bits)) {
        throw std::overflow_error(fmt::format("Can't parse binary: {} is out of range", bits));
    }
    return static_cast<int>(bits);
}

}  // namespace

TypedBinaryReader::TypedBinaryReader(ByteView bytes, int& index, bool& error)
    : m_Bytes(bytes), m_Index(index), m_Error(error) {
    m_Error = false;
}

void TypedBinaryReader::Fail(const std::string& message) {
    QBLog::Log("Error", message);
    m_Error = true;
}

bool TypedBinaryReader::Expect(EType tag, std::string_view word) {
    const auto found = static_cast<EType>(BinarySerializer::Read<std::uint8_t>(m_Bytes, m_Index));
    if (found != tag) {
        Fail(fmt::format("Can't parse binary: {} type was expected (got {})", word, Engine::EnumName(found)));
    }
    return found == tag;
}

Value TypedBinaryReader::ReadAny(bool typed) {
    int ahead = m_Index;
    const auto tag = static_cast<EType>(BinarySerializer::Read<std::uint8_t>(m_Bytes, ahead));
    return Read(tag, typed);
}

Value TypedBinaryReader::Read(const std::type_info& type, bool typed) {
    for (const TaggedKind& kind : TaggedKinds()) {
        if (kind.Type == type) {
            return Read(kind.Tag, typed);
        }
    }
    Fail("ParseBinaryTemplated: unhandled type " + FullTypeNameOf(type));
    return {};
}

Value TypedBinaryReader::Read(EType tag, bool typed) {
    const TaggedKind* kind = FindTaggedKind(tag);
    if (kind == nullptr) {
        Fail("Unexpected type " + Engine::EnumName(tag));
        return {};
    }
    const bool isContainer = tag == EType::Hashtable || tag == EType::ArrayList;
    if ((isContainer && m_Bytes.empty()) || (typed && !Expect(tag, kind->Word))) {
        return kind->Fallback();
    }
    return ReadBody(tag, typed);
}

template <typename Array>
Value TypedBinaryReader::ReadArray() {
    // Grown as it is read, so that a false length allocates no more than the bytes hold.
    Array array;
    for (int left = ReadCount(false); left > 0; --left) {
        array.push_back(BinarySerializer::Read<typename Array::value_type>(m_Bytes, m_Index));
    }
    return array;
}

Value TypedBinaryReader::ReadBody(EType tag, bool typed) {
    switch (tag) {
        case EType::Byte:
            return BinarySerializer::Read<std::uint8_t>(m_Bytes, m_Index);
        case EType::Float:
            return BinarySerializer::Read<float>(m_Bytes, m_Index);
        case EType::Double:
            return BinarySerializer::Read<double>(m_Bytes, m_Index);
        case EType::Vector2:
            return BinarySerializer::Read<Engine::Vector2>(m_Bytes, m_Index);
        case EType::Vector3:
            return BinarySerializer::Read<Engine::Vector3>(m_Bytes, m_Index);
        case EType::Short:
            return static_cast<std::int16_t>(ReadBigEndian(2));
        case EType::Int:
            return static_cast<std::int32_t>(ReadInteger(typed));
        case EType::UInt:
            return typed ? static_cast<std::uint32_t>(RequirePositive(ReadInteger(true))) : ReadInteger(false);
        case EType::String:
            return Engine::Encoding::Ascii().GetString(ReadTextBytes(typed));
        case EType::StringUtf16:
            return StringUtf16(Engine::Encoding::Utf16().GetString(ReadTextBytes(typed)));
        case EType::ByteArray:
            return ReadArray<ByteArray>();
        case EType::IntArray:
            return ReadArray<IntArray>();
        case EType::FloatArray:
            return ReadArray<FloatArray>();
        case EType::Hashtable:
            return ReadTable(typed);
        default:
            return ReadList(typed);
    }
}

std::uint32_t TypedBinaryReader::ReadBigEndian(int byteCount) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : BinarySerializer::Take(m_Bytes, m_Index, byteCount)) {
        value = (value << 8) | byte;
    }
    return value;
}

std::uint32_t TypedBinaryReader::ReadInteger(bool typed) {
    return typed ? ReadBigEndian(4) : BinarySerializer::Read<std::uint32_t>(m_Bytes, m_Index);
}

int TypedBinaryReader::ReadCount(bool typed) {
    return RequirePositive(static_cast<std::uint32_t>(Read(EType::Int, typed).As<std::int32_t>()));
}

ByteView TypedBinaryReader::ReadTextBytes(bool typed) {
    const int count = Read(EType::Int, typed).As<std::int32_t>();
    return BinarySerializer::Take(m_Bytes, m_Index, count);
}

Value TypedBinaryReader::ReadNested() {
    if (m_Depth >= c_MaxNesting) {
        Fail("Can't parse binary: nested too deeply");
        return {};
    }
    ++m_Depth;
    Value value = ReadAny(true);
    --m_Depth;
    return value;
}

Value TypedBinaryReader::ReadTable(bool typed) {
    // A wrong marker keeps the entries before it; a bad key or value drops them.
    const HashtablePtr table = MakeHashtable();
    for (int left = ReadCount(typed); left > 0 && Expect(EType::Key, "key"); --left) {
        const Value key = ReadNested();
        if (m_Error) {
            return MakeHashtable();
        }
        if (!Expect(EType::Value, "value")) {
            break;
        }
        Value value = ReadNested();
        if (m_Error) {
            return MakeHashtable();
        }
        table->Add(key, std::move(value));
    }
    return table;
}

Value TypedBinaryReader::ReadList(bool typed) {
    const ArrayListPtr list = MakeArrayList();
    for (int left = ReadCount(typed); left > 0; --left) {
        list->push_back(ReadNested());
        if (m_Error) {
            return MakeArrayList();
        }
    }
    return list;
}

}  // namespace ZADidaz::Data
