#pragma once

#include <cstdint>

namespace Quorvel {

/// A song's theme in the 2025 catalogue; Count stands for no theme.
enum class Theme : std::int32_t {
    Love = 0,
    Deep = 1,
    Party = 2,
    Count = 3,
};

}  // namespace Quorvel
