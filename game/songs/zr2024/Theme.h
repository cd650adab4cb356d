#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// A song's theme in the 2024 catalogue.
enum class Theme : std::int32_t {
    Festive = 0,
    Love = 1,
    Sad = 2,
    Dark = 3,
    Christmas = 4,
    Kids = 5,
    Meme = 6,
};

}  // namespace Quorvel::ZR2024
