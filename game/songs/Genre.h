#pragma once

#include <cstdint>

namespace Quorvel {

/// A song's genre, as the catalogue and the save number it in both editions.
enum class Genre : std::int32_t {
    Pop = 0,
    HipHop = 1,
    Ballad = 2,
    Rock = 3,
    RnB = 4,
    Electro = 5,
    Country = 6,
    Latin = 7,
    Summer = 8,
    Count = 9,
};

}  // namespace Quorvel
