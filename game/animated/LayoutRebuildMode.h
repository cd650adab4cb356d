#pragma once

#include <cstdint>

namespace Quorvel {

/// What an animated UI rectangle asks of the layout system after each write: nothing, a rebuild at the next layout
/// pass, or one at once.
enum class LayoutRebuildMode : std::uint8_t { None = 0, Mark = 1, Force = 2 };

}  // namespace Quorvel
