#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/data/Value.h"

namespace ZADidaz {
struct XmlNode;
}

namespace ZADidaz::Data {

/// A class that writes and reads itself as text.
class IStringSerializer {
public:
    virtual ~IStringSerializer() = default;

    virtual std::string SerializeS() const = 0;
    virtual void UnSerializeS(std::string_view text, int& index) = 0;
};

/// Short text forms of single values: plain numbers, quoted texts, and vectors, colours and rotations (w first) in
/// parentheses. `index` is a byte offset, which a read leaves after the value and its separator. A malformed number or
/// text is logged and read as zero or empty; a vector with too few members raises std::out_of_range.
class StringSerializer {
public:
    static constexpr std::string_view s_Separators = " ,;()";
    static constexpr std::string_view s_MultiValuesSeparators = " ,;(";

    /// Raises NotImplementedError for a kind without a text form, and NullValueError.
    static std::string SerializeS(const Value& value);
    /// Writes a table below the node instead, and then gives the empty text.
    static std::string SerializeS(const Value& value, XmlNode& node);

    static std::string Serialize(std::uint8_t value);
    static std::string Serialize(std::int16_t value);
    static std::string Serialize(bool value);
    static std::string Serialize(std::uint32_t value);
    static std::string Serialize(std::int32_t value);
    static std::string Serialize(std::int64_t value);
    /// 7 significant digits for a float and 15 for a double, so not every one reads back exactly.
    static std::string Serialize(float value);
    static std::string Serialize(double value);
    static std::string Serialize(std::string_view value);
    static std::string Serialize(const char* value) { return Serialize(std::string_view(value)); }
    static std::string Serialize(const Engine::Vector2& value);
    static std::string Serialize(const Engine::Vector3& value);
    static std::string Serialize(const Engine::Color& value);
    static std::string Serialize(const Engine::Quaternion& value);
    static std::string Serialize(const IStringSerializer& value) { return value.SerializeS(); }

    /// Reads the kind that `result` already has. An enumeration value becomes a plain int.
    static void UnSerializeS(std::string_view text, int& index, Value& result);
    static void UnSerializeS(std::string_view text, int& index, std::string& result);

    /// A type without a reader here, the 64-bit integer among them, is logged and reset.
    template <typename T>
    static void UnSerializeS(std::string_view text, int& index, T& result) {
        using Object = typename Detail::Pointee<T>::Type;
        result = T();
        if constexpr (std::is_enum_v<T>) {
            std::int32_t number = 0;
            UnSerialize(text, index, number);
            result = static_cast<T>(number);
        } else if constexpr (std::same_as<T, std::string>) {
            UnSerializeS(text, index, result);
        } else if constexpr (!std::same_as<T, std::int64_t> && requires { UnSerialize(text, index, result); }) {
            UnSerialize(text, index, result);
        } else if constexpr (std::derived_from<Object, IStringSerializer>) {
            auto object = std::make_shared<Object>();
            object->UnSerializeS(text, index);
            result = std::move(object);
        } else {
            LogUndefined(FullTypeNameOf<T>());
        }
    }

    static void UnSerialize(std::string_view text, int& index, std::uint8_t& result);
    static void UnSerialize(std::string_view text, int& index, std::int16_t& result);
    static void UnSerialize(std::string_view text, int& index, bool& result);
    static void UnSerialize(std::string_view text, int& index, std::uint32_t& result);
    static void UnSerialize(std::string_view text, int& index, std::int32_t& result);
    static void UnSerialize(std::string_view text, int& index, std::int64_t& result);
    static void UnSerialize(std::string_view text, int& index, float& result);
    static void UnSerialize(std::string_view text, int& index, double& result);
    static void UnSerialize(std::string_view text, int& index, Engine::Vector2& result);
    static void UnSerialize(std::string_view text, int& index, Engine::Vector3& result);
    static void UnSerialize(std::string_view text, int& index, Engine::Color& result);
    static void UnSerialize(std::string_view text, int& index, Engine::Quaternion& result);
    static void UnSerialize(std::string_view text, int& index, IStringSerializer& result);

    static void EatWhitespace(std::string_view text, int& index);

private:
    static void LogUndefined(const std::string& typeName);
};

}  // namespace ZADidaz::Data
