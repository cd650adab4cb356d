#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// The categories of 2024 masteries; `ZRMA` is the seasonal one.
enum class MasteryCategory : std::int32_t { Xp = 0, ZRMA = 1, Genre = 2, Mode = 3 };

}  // namespace Quorvel::ZR2024
