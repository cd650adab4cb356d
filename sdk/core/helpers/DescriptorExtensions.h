#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/map.h>

#include <utility>
#include <vector>

namespace Kavrin::DescriptorExtensions {

/// The value of a custom option of the message's options, identified by its extension; T's default when there is no
/// descriptor, the option is absent or reading it fails.
template <class Extension>
auto Extract(const google::protobuf::Descriptor* descriptor, const Extension& extension) ->
    typename std::decay_t<decltype(google::protobuf::MessageOptions().GetExtension(extension))> {
    using Value = std::decay_t<decltype(google::protobuf::MessageOptions().GetExtension(extension))>;
    if (descriptor == nullptr) {
        return Value();
    }
    try {
        const auto& options = descriptor->options();
        return options.HasExtension(extension) ? options.GetExtension(extension) : Value();
    } catch (...) {
        return Value();
    }
}

}  // namespace Kavrin::DescriptorExtensions

namespace Kavrin::MapFieldExtensions {

/// Adds the pairs in order. A key already in the map throws std::invalid_argument; the pairs before it stay.
template <class Key, class Value>
void Add(google::protobuf::Map<Key, Value>& map, const std::vector<std::pair<Key, Value>>& pairs) {
    for (const auto& [key, value] : pairs) {
        if (!map.insert({key, value}).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }
}

}  // namespace Kavrin::MapFieldExtensions

namespace Kavrin::ExchangeHelper {

/// Stores the new value and returns the old one. Not atomic: for one thread's own fields.
template <class T>
T Exchange(T& place, T value) {
    return std::exchange(place, std::move(value));
}

}  // namespace Kavrin::ExchangeHelper
