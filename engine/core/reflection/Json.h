#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/reflection/Serializer.h"

/// JSON text to and from nodes and described classes. Bad text, nesting beyond 128 levels, more values than a read
/// may make and a member of the wrong kind throw `DataError`. Any thread.
namespace Engine::Json {

/// How many values a read may make when its caller sets no budget.
inline constexpr std::size_t c_AnyValues = std::numeric_limits<std::size_t>::max();

/// `valueBudget` is the most values (each scalar, list and map; a member once) that the text may make. A node costs
/// about 100 bytes besides its text, so a text from outside needs one: its byte cap alone lets single digits make a
/// value for every two bytes.
Node Parse(std::string_view text, std::size_t valueBudget = c_AnyValues);

/// Far more than any program writes for a number: a double takes 24 characters at most.
inline constexpr std::size_t c_LongestNumber = 4096;
/// Refuses, before the parser sees them, the faults of which its error would quote the whole token: a number longer
/// than `c_LongestNumber`, a string that runs to the end of the text or that holds a raw control character. One of
/// megabytes would cost several copies of itself in the parser's messages. Only what the parser refuses too.
void RefuseLongTokenFaults(std::string_view text);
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
T FromJson(std::string_view text, std::size_t valueBudget = c_AnyValues) {
    return FromNode<T>(Parse(text, valueBudget));
}

}  // namespace Engine::Json
