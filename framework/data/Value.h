#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "framework/data/StringUtf16.h"
#include "framework/data/TypeNames.h"

namespace ZADidaz {

class Hashtable;
class Value;

using ArrayList = std::vector<Value>;
using ArrayListPtr = std::shared_ptr<ArrayList>;
using HashtablePtr = std::shared_ptr<Hashtable>;
using ByteArray = std::vector<std::uint8_t>;
using IntArray = std::vector<std::int32_t>;
using FloatArray = std::vector<float>;
using StringMap = std::map<std::string, std::string>;

/// A shared object that a Value compares, hashes and prints by its content instead of by its identity.
class IValueObject {
public:
    virtual ~IValueObject() = default;

    virtual bool Equals(const Value& other) const = 0;
    virtual std::int32_t GetHashCode() const = 0;
    virtual std::string ToString() const = 0;
};

namespace Detail {

class Box;

template <typename T, template <typename...> class Template>
inline constexpr bool c_IsInstanceOf = false;
template <template <typename...> class Template, typename... Arguments>
inline constexpr bool c_IsInstanceOf<Template<Arguments...>, Template> = true;

template <typename T, typename... Others>
concept AnyOf = (std::same_as<T, Others> || ...);

template <typename T>
concept SharedHandle = c_IsInstanceOf<T, std::shared_ptr>;

template <typename T>
concept EngineHandle = c_IsInstanceOf<T, Engine::Ref>;

template <typename T>
concept EnginePointer = std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Engine::Owner>;

/// A plain record that serves as a key.
template <typename T>
concept KeyRecord = requires(const T& key) {
    typename std::enable_if_t<!std::same_as<T, Value>>;
    key.ToString();
    key.Hash();
};

template <typename T>
concept ImplicitValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || SharedHandle<T> || EngineHandle<T> ||
    EnginePointer<T> || KeyRecord<T> || c_IsInstanceOf<T, std::vector> || c_IsInstanceOf<T, std::optional> ||
    c_IsInstanceOf<T, std::function> ||
    AnyOf<T, std::string, std::string_view, Data::StringUtf16, StringMap, Engine::Vector2, Engine::Vector3,
          Engine::Vector4, Engine::Quaternion, Engine::Color>;

}  // namespace Detail

/// A dynamically typed value: what tables, saves and messages carry, and the key that names a state, a machine or a
/// root. Copying one is cheap and never copies its content.
///
/// - Numbers keep their exact kind: the 64-bit 5 is not an int and does not equal the int 5. An enumeration value keeps
///   its type and prints as its name. Null differs from the empty text.
/// - Tables, lists and other shared objects are held by reference, compare by identity, and are read back as a
///   shared_ptr to any class that the object really has: `value.As<std::shared_ptr<QBTimer>>()`.
/// - An engine object, or any other Owner given by Ref or plain pointer, is held as a handle and read back as a Ref;
/// the value is null once the object is destroyed.
/// - A record with ==, ToString() and Hash() compares, prints and hashes by those.
/// - Anything else that can be copied, a callback for one, goes in through From and is read back as exactly that type.
class Value {
public:
    enum class EKind {
        Null,
        Bool,
        SByte,
        Byte,
        Short,
        UShort,
        Int,
        UInt,
        Long,
        ULong,
        Float,
        Double,
        Char,
        String,
        StringUtf16,
        Vector2,
        Vector3,
        Vector4,
        Color,
        Quaternion,
        ByteArray,
        IntArray,
        FloatArray,
        /// A std::vector of any other element type.
        Array,
        StringMap,
        Table,
        List,
        Enum,
        EngineObject,
        SharedObject,
        Other,
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text);

    template <Detail::ImplicitValue T>
    Value(T value) : Value(From(std::move(value))) {}

    template <typename T>
    static Value From(T value);

    EKind Kind() const;
    bool IsNull() const { return Kind() == EKind::Null; }

    /// False for a null value. Every other value is a Value.
    template <typename T>
    bool Is() const {
        return TryAs<T>().has_value();
    }

    template <typename T>
    std::optional<T> TryAs() const;

    /// Raises InvalidCastError for another kind, and NullValueError for a null value unless T can be null itself.
    template <typename T>
    T As() const;

    template <typename T>
    T ValueOr(T fallback) const {
        return TryAs<T>().value_or(std::move(fallback));
    }

    /// The table or list, or nullptr for any other kind.
    HashtablePtr Table() const;
    ArrayListPtr List() const;

    /// Lists and arrays are collections; texts and tables are not.
    bool IsCollection() const;
    /// A copy of a collection's elements; empty for any other kind.
    ArrayList Elements() const;

    /// An enumeration value's number. Raises InvalidCastError for any other kind.
    std::int64_t EnumNumber() const;
    /// Whether this is a value of an enumeration whose underlying type is int.
    bool IsIntEnum() const;

    /// The run-time type; void for a null value.
    const std::type_info& Type() const;
    std::string TypeName() const { return TypeNameOf(Type()); }
    std::string FullTypeName() const { return FullTypeNameOf(Type()); }

    /// Empty for a null value, the full type name for a kind without a text of its own. Numbers follow the current
    /// culture.
    std::string ToString() const;
    std::int32_t Hash() const;

    /// A NaN equals a NaN, and a StringUtf16 equals the plain text.
    bool operator==(const Value& other) const;

private:
    static Value FromShared(std::shared_ptr<void> object, const std::type_info& type);
    static Value FromEngineObject(Engine::Owner* object);

    const void* BoxedAs(const std::type_info& type) const;
    std::shared_ptr<void> SharedAs(const std::type_info& type) const;
    Engine::Owner* EngineObject() const;
    [[noreturn]] void FailCast(const std::string& wantedType) const;

    std::shared_ptr<const Detail::Box> m_Box;
};

inline ArrayListPtr MakeArrayList(std::initializer_list<Value> elements = {}) {
    return std::make_shared<ArrayList>(elements);
}

}  // namespace ZADidaz

template <>
struct std::hash<ZADidaz::Value> {
    std::size_t operator()(const ZADidaz::Value& value) const { return static_cast<std::uint32_t>(value.Hash()); }
};

#include "framework/data/ValueBox.h"
