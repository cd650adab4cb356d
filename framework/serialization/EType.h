#pragma once

#include <cstdint>

namespace ZADidaz::Context::Const {

/// The tags of the typed binary form. Their numbers are stored.
enum class EType : std::uint8_t {
    Int,
    Float,
    String,
    Hashtable,
    ArrayList,
    /// Key and Value mark the two halves of a table entry.
    Key,
    Value,
    Vector3,
    Double,
    Byte,
    Short,
    Vector2,
    ByteArray,
    IntArray,
    FloatArray,
    StringUtf16,
    UInt,
    /// Written in the place of a value that has no tag.
    Count,
};

}  // namespace ZADidaz::Context::Const
