#pragma once

#include <cstdint>

namespace Quorvel {

/// The orders of the 2025 song list.
enum class SortType : std::int32_t {
    Recommended = 0,
    Favorite = 1,
    Title = 2,
    Artist = 3,
    Year = 4,
    Theme = 5,
    Genre = 6,
    Count = 7,
};

}  // namespace Quorvel
