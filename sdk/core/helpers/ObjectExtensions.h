#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Kavrin::ObjectExtensions {

/// The bytes of a plain structure in its native layout, of its native size.
template <class T>
requires std::is_trivially_copyable_v<T> std::vector<std::uint8_t> ToBytes(const T& value) {
    std::vector<std::uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

}  // namespace Kavrin::ObjectExtensions
