#pragma once

#include <cstdint>

#include "framework/data/Hashtable.h"
#include "framework/serialization/BinarySerializer.h"
#include "framework/serialization/EType.h"

namespace ZADidaz::Data {

/// One encoding of TypedBinarySerializer.
class TypedBinaryWriter {
public:
    explicit TypedBinaryWriter(ByteArray& output) : m_Output(output) {}

    void Write(const Value& value, bool typed);
    void WriteTable(const Hashtable& table, bool typed);

private:
    using EType = Context::Const::EType;

    void WriteTag(EType tag, bool typed = true);
    void WriteBytes(ByteView bytes);
    void WriteBigEndian(std::uint32_t value, int byteCount);
    void WriteInteger(EType tag, std::uint32_t bits, bool typed);
    void WritePlain(EType tag, const Value& value, bool typed);
    void WriteText(EType tag, ByteView bytes, bool typed);
    template <typename Array>
    void WriteArray(EType tag, const Array& array, bool typed);
    void WriteList(const ArrayList& list, bool typed);
    void Descend();

    ByteArray& m_Output;
    int m_Depth = 0;
};

}  // namespace ZADidaz::Data
