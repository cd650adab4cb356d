#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/data/Hashtable.h"
#include "framework/serialization/BinarySerializer.h"
#include "framework/serialization/EType.h"

namespace ZADidaz::Data {

/// The tagged binary form of a tree of values. Without `typed` the outermost value has no tag and packed counts; what
/// it holds is always tagged. There is no tag for bool or null, and a plain text is stored as ASCII.
///
/// Every parse clears `error`, and leaves `index` after what it read. A wrong tag is logged and sets `error`. Bytes
/// that end too early raise std::out_of_range, a negative length std::overflow_error, a repeated key
/// std::invalid_argument.
class TypedBinarySerializer {
public:
    /// A kind without a tag is logged and written as EType::Count. A table leaves out its null values; any other null
    /// raises NullValueError. A typed uint above the largest int raises std::overflow_error.
    static ByteArray ToBinary(const Value& value, bool typed = true);
    static ByteArray ToBinary(const Hashtable& table, bool typed = true);
    /// A missing list is written as an empty one.
    static ByteArray ToBinary(const ArrayListPtr& list, bool typed = true);

    /// Base64.
    static std::string ToBinaryString(ByteView bytes);
    /// Raises FormatError for a text that is not Base64.
    static ByteArray FromBinaryString(std::string_view text);

    /// The table that the bytes hold; anything else is logged and gives nullptr.
    static HashtablePtr ParseBinary(ByteView bytes);
    /// One value of the kind that the byte at the index names.
    static Value ParseBinary(ByteView bytes, bool typed, int& index, bool& error);
    static Value ParseBinary(ByteView bytes, int& index, bool& error);

    // One value of a known kind. After an error: zero, an empty text, no array, an empty table or list.
    static std::uint8_t ParseBinaryByte(ByteView bytes, bool typed, int& index, bool& error);
    static std::int16_t ParseBinaryShort(ByteView bytes, bool typed, int& index, bool& error);
    static std::int32_t ParseBinaryInt(ByteView bytes, bool typed, int& index, bool& error);
    static std::uint32_t ParseBinaryUInt(ByteView bytes, bool typed, int& index, bool& error);
    static float ParseBinaryFloat(ByteView bytes, bool typed, int& index, bool& error);
    static double ParseBinaryDouble(ByteView bytes, bool typed, int& index, bool& error);
    static std::string ParseBinaryString(ByteView bytes, bool typed, int& index, bool& error);
    static StringUtf16 ParseBinaryStringUtf16(ByteView bytes, bool typed, int& index, bool& error);
    static Engine::Vector2 ParseBinaryVector2(ByteView bytes, bool typed, int& index, bool& error);
    static Engine::Vector3 ParseBinaryVector3(ByteView bytes, bool typed, int& index, bool& error);
    static std::optional<ByteArray> ParseBinaryByteArray(ByteView bytes, bool typed, int& index, bool& error);
    static std::optional<IntArray> ParseBinaryIntArray(ByteView bytes, bool typed, int& index, bool& error);
    static std::optional<FloatArray> ParseBinaryFloatArray(ByteView bytes, bool typed, int& index, bool& error);
    static HashtablePtr ParseBinaryHashtable(ByteView bytes, bool typed, int& index, bool& error);
    static ArrayListPtr ParseBinaryArrayList(ByteView bytes, bool typed, int& index, bool& error);

    // The same, typed.
    static std::uint8_t ParseBinaryByte(ByteView bytes, int& index, bool& error);
    static std::int16_t ParseBinaryShort(ByteView bytes, int& index, bool& error);
    static std::int32_t ParseBinaryInt(ByteView bytes, int& index, bool& error);
    static std::uint32_t ParseBinaryUInt(ByteView bytes, int& index, bool& error);
    static float ParseBinaryFloat(ByteView bytes, int& index, bool& error);
    static double ParseBinaryDouble(ByteView bytes, int& index, bool& error);
    static std::string ParseBinaryString(ByteView bytes, int& index, bool& error);
    static StringUtf16 ParseBinaryStringUtf16(ByteView bytes, int& index, bool& error);
    static Engine::Vector2 ParseBinaryVector2(ByteView bytes, int& index, bool& error);
    static Engine::Vector3 ParseBinaryVector3(ByteView bytes, int& index, bool& error);
    static std::optional<ByteArray> ParseBinaryByteArray(ByteView bytes, int& index, bool& error);
    static std::optional<IntArray> ParseBinaryIntArray(ByteView bytes, int& index, bool& error);
    static std::optional<FloatArray> ParseBinaryFloatArray(ByteView bytes, int& index, bool& error);
    static HashtablePtr ParseBinaryHashtable(ByteView bytes, int& index, bool& error);
    static ArrayListPtr ParseBinaryArrayList(ByteView bytes, int& index, bool& error);
    static HashtablePtr ParseBinaryHashtable(ByteView bytes);
    static ArrayListPtr ParseBinaryArrayList(ByteView bytes);

    /// Reads an enumeration as an int. A type that has no tag is logged and sets `error`.
    template <typename T>
    static void ParseBinaryTemplated(ByteView bytes, bool typed, int& index, bool& error, T& result) {
        if constexpr (std::is_enum_v<T>) {
            result = static_cast<T>(ParseBinaryInt(bytes, typed, index, error));
        } else {
            const auto& type = typeid(typename Detail::Pointee<T>::Type);
            result = ParseAsType(type, bytes, typed, index, error).template ValueOr<T>(T());
        }
    }

private:
    static Value ParseAsType(const std::type_info& type, ByteView bytes, bool typed, int& index, bool& error);
};

}  // namespace ZADidaz::Data
