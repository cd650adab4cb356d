#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection/Serializer.h"

/// JSON text to and from nodes and described classes. Bad text, nesting beyond 128 levels and a member of the wrong
/// kind throw `DataError`. Any thread.
namespace Engine::Json {

Node Parse(std::string_view text);
std::string Write(const Node& node, bool indented = false);

template <class T>
Node ToNode(const T& value) {
    return WriteValue(TypeOf<T>(), &value);
}

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    return Write(ToNode(value), indented);
}

/// Members that the text lacks keep their values.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value) {
    ReadContext().Read(value, Parse(text));
}

template <class T>
T FromNode(const Node& node) {
    T value{};
    ReadContext().Read(value, node);
    return value;
}

template <class T>
T FromJson(std::string_view text) {
    return FromNode<T>(Parse(text));
}

}  // namespace Engine::Json
