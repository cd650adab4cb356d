#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace ZADidaz {

/// The dotted name of a type as messages and stored files spell it: "System.Int32", "ZADidaz.QBHashtable".
std::string FullTypeNameOf(const std::type_info& type);

/// The last part of the dotted name: "Int32".
std::string TypeNameOf(const std::type_info& type);

namespace Detail {

template <typename T>
struct Pointee {
    using Type = T;
};

template <template <typename> class Handle, typename T>
requires requires(Handle<T> handle) {
    handle.operator->();
    handle == nullptr;
}
struct Pointee<Handle<T>> {
    using Type = T;
};

}  // namespace Detail

/// A handle is named after what it points at.
template <typename T>
std::string FullTypeNameOf() {
    return FullTypeNameOf(typeid(typename Detail::Pointee<T>::Type));
}

template <typename T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(typename Detail::Pointee<T>::Type));
}

}  // namespace ZADidaz
