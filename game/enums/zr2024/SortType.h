#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// The orders of the 2024 song list, which has no theme order.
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
