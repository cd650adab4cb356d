#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/data/Value.h"

namespace ZADidaz {

/// A type that a stored file may name. Only the kinds of Value and the types given to Register are known, so a file
/// can make nothing else.
class DataType {
public:
    using Factory = Value (*)();

    DataType(const std::type_info& id, std::string fullName, Factory create)
        : m_Id(&id), m_FullName(std::move(fullName)), m_Create(create) {}

    /// By full name; a comma and the module behind it are ignored. Null when unknown.
    static const DataType* Find(std::string_view name);

    /// For an enumeration or a class that serializes itself.
    template <typename T>
    static const DataType& Register() {
        return Register(Of<T>());
    }

    template <typename T>
    static DataType Of() {
        Factory create = nullptr;
        if constexpr (std::is_default_constructible_v<T> && std::is_polymorphic_v<T>) {
            create = [] { return Value(std::make_shared<T>()); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            create = [] { return Value::From(T()); };
        }
        return {typeid(T), FullTypeNameOf(typeid(T)), create};
    }

    const std::type_info& Id() const { return *m_Id; }
    const std::string& FullName() const { return m_FullName; }

    /// The kind's zero or a new instance; null when the type cannot be made without arguments.
    Value Create() const { return m_Create != nullptr ? m_Create() : Value(); }

private:
    static const DataType& Register(DataType type);

    const std::type_info* m_Id;
    std::string m_FullName;
    Factory m_Create;
};

/// The names under which the XML forms store containers.
namespace ContainerNames {

inline constexpr std::string_view c_List = "System.Collections.Generic.List`1";
inline constexpr std::string_view c_Set = "System.Collections.Generic.HashSet`1";
inline constexpr std::string_view c_Dictionary = "System.Collections.Generic.Dictionary`2";

}  // namespace ContainerNames

}  // namespace ZADidaz
