#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/data/Value.h"
#include "framework/serialization/BinarySerializer.h"
#include "framework/serialization/EType.h"

namespace ZADidaz::Data {

/// One parse of TypedBinarySerializer. It moves the caller's index, and clears and then keeps the caller's error flag.
class TypedBinaryReader {
public:
    using EType = Context::Const::EType;

    TypedBinaryReader(ByteView bytes, int& index, bool& error);

    /// Null when the next byte is not the tag of a value.
    Value ReadAny(bool typed);
    /// Gives the kind's fallback after an error.
    Value Read(EType tag, bool typed);
    Value Read(const std::type_info& type, bool typed);

private:
    void Fail(const std::string& message);
    bool Expect(EType tag, std::string_view word);
    Value ReadBody(EType tag, bool typed);
    std::uint32_t ReadBigEndian(int byteCount);
    std::uint32_t ReadInteger(bool typed);
    int ReadCount(bool typed);
    ByteView ReadTextBytes(bool typed);
    template <typename Array>
    Value ReadArray();
    Value ReadTable(bool typed);
    Value ReadList(bool typed);
    Value ReadNested();

    ByteView m_Bytes;
    int& m_Index;
    bool& m_Error;
    int m_Depth = 0;
};

}  // namespace ZADidaz::Data
