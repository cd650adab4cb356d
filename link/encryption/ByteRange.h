/*
 * Turns a signed start and length into a checked view of the same bytes.
 */
#pragma once

#include <stdexcept>

#include "engine/core/text/Bytes.h"

namespace Quorvel::LiteNetNetworking {

/// Throws std::out_of_range unless the range lies inside `bytes`.
inline Engine::ByteView ByteRange(Engine::ByteView bytes, int startIndex, int length) {
    // Subtracting avoids the overflow that `startIndex + length` could cause. With 10 bytes and
    // start 4, length 6 passes and 7 throws.
    if (startIndex < 0 || length < 0 || length > std::ssize(bytes) - startIndex) {
        throw std::out_of_range("The range lies outside the bytes");
    }
    return bytes.subspan(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
}

}  // namespace Quorvel::LiteNetNetworking
