#pragma once

#include <cstdint>

namespace Quorvel {

/// Which sizes of a layout element an animation moves: the preferred ones, the minimum ones, or both (read from the
/// minimum).
enum class SizeType : std::uint8_t { Preferred = 0, Min = 1, Both = 2 };

}  // namespace Quorvel
