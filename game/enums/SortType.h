#pragma once

#include <cstdint>

namespace Quorvel {

/// The orders of the song lists.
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

namespace Quorvel::ZR2024 {

/// The 2024 song lists have no order by theme, so genre and the count move up.
enum class SortType : std::int32_t {
    Recommended = 0,
    Favorite = 1,
    Title = 2,
    Artist = 3,
    Year = 4,
    Genre = 5,
    Count = 6,
};

}  // namespace Quorvel::ZR2024
