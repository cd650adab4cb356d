#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/text/Bytes.h"
#include "framework/data/Value.h"

namespace ZADidaz::Data {

using Engine::ByteView;

/// A class that writes and reads itself as bytes.
class IBinarySerializer {
public:
    virtual ~IBinarySerializer() = default;

    virtual ByteArray SerializeB() const = 0;
    virtual void UnSerializeB(ByteView buffer, int& index) = 0;
};

/// The compact, untagged form of single values: writer and reader must agree on their order.
///
/// Integers other than bytes are packed into 1, 2, 4 or 5 big-endian bytes, floats are little-endian, and a text is its
/// packed byte count and UTF-8. A read leaves `index` after the value, and raises std::out_of_range when the buffer
/// ends too early.
class BinarySerializer {
public:
    static constexpr std::uint32_t c_Max8Bit = 63;
    static constexpr std::uint32_t c_Max16Bit = 16383;
    static constexpr std::uint32_t c_Max32Bit = 1073741823;

    static ByteArray SerializeB(std::uint8_t value);
    static ByteArray SerializeB(bool value);
    static ByteArray SerializeB(std::int16_t value);
    static ByteArray SerializeB(std::uint16_t value);
    static ByteArray SerializeB(std::int32_t value);
    static ByteArray SerializeB(std::uint32_t value);
    static ByteArray SerializeB(std::int64_t value);
    static ByteArray SerializeB(std::uint64_t value);
    static ByteArray SerializeB(float value);
    static ByteArray SerializeB(double value);
    static ByteArray SerializeB(const std::string& value);
    /// Raises std::invalid_argument for a null pointer.
    static ByteArray SerializeB(const char* value);
    static ByteArray SerializeB(const Engine::Vector2& value);
    static ByteArray SerializeB(const Engine::Vector3& value);
    static ByteArray SerializeB(const Engine::Vector4& value);
    static ByteArray SerializeB(const Engine::Color& value);
    /// As Euler angles in degrees.
    static ByteArray SerializeB(const Engine::Quaternion& value);
    /// Takes enumerations and IBinarySerializer objects too, but no ushort and no Vector4: NotImplementedError.
    static ByteArray SerializeB(const Value& value);

    static void UnSerializeB(ByteView buffer, int& index, std::uint8_t& result);
    static void UnSerializeB(ByteView buffer, int& index, bool& result);
    static void UnSerializeB(ByteView buffer, int& index, std::int16_t& result);
    static void UnSerializeB(ByteView buffer, int& index, std::uint16_t& result);
    static void UnSerializeB(ByteView buffer, int& index, std::int32_t& result);
    static void UnSerializeB(ByteView buffer, int& index, std::uint32_t& result);
    static void UnSerializeB(ByteView buffer, int& index, std::int64_t& result);
    static void UnSerializeB(ByteView buffer, int& index, std::uint64_t& result);
    static void UnSerializeB(ByteView buffer, int& index, float& result);
    static void UnSerializeB(ByteView buffer, int& index, double& result);
    static void UnSerializeB(ByteView buffer, int& index, std::string& result);
    static void UnSerializeB(ByteView buffer, int& index, Engine::Vector2& result);
    static void UnSerializeB(ByteView buffer, int& index, Engine::Vector3& result);
    static void UnSerializeB(ByteView buffer, int& index, Engine::Vector4& result);
    static void UnSerializeB(ByteView buffer, int& index, Engine::Color& result);
    static void UnSerializeB(ByteView buffer, int& index, Engine::Quaternion& result);
    /// Reads only into an enumeration value, which becomes a plain int, or into an IBinarySerializer object.
    static void UnSerializeB(ByteView buffer, int& index, Value& result);

    /// Reads an enumeration or a new IBinarySerializer object, shared or not. Any other type is logged and reset.
    template <typename T>
    static void UnSerializeB(ByteView buffer, int& index, T& result) {
        using Object = typename Detail::Pointee<T>::Type;
        result = T();
        if constexpr (std::is_enum_v<T>) {
            result = static_cast<T>(Read<std::int32_t>(buffer, index));
        } else if constexpr (std::derived_from<T, IBinarySerializer>) {
            result.UnSerializeB(buffer, index);
        } else if constexpr (std::derived_from<Object, IBinarySerializer>) {
            auto object = std::make_shared<Object>();
            object->UnSerializeB(buffer, index);
            result = std::move(object);
        } else {
            LogUndefined(FullTypeNameOf<T>());
        }
    }

    /// UnSerializeB as an expression.
    template <typename T>
    static T Read(ByteView buffer, int& index) {
        T result{};
        UnSerializeB(buffer, index, result);
        return result;
    }

    /// The next `count` bytes.
    static ByteView Take(ByteView buffer, int& index, std::int64_t count);

private:
    static void LogUndefined(const std::string& typeName);
};

}  // namespace ZADidaz::Data
