#pragma once

#include <cstdint>

namespace Quorvel {

/// How hard a song is to sing, as the catalogue numbers it in both editions.
enum class Difficulty : std::int32_t {
    VeryEasy = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    VeryHard = 4,
};

}  // namespace Quorvel
