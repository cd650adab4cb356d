#pragma once

#include "game/helpers/ArrayUtils.h"
#include "game/helpers/RandomUtils.h"

namespace Quorvel::ZR2024 {

/// The 2024 array helpers: those of 2025 but for adding, counting and any-of, and the plain random draws, which the
/// 2025 line keeps in `RandomUtils`. Stateless; main thread only.
class ArrayUtils : private Quorvel::ArrayUtils, private Quorvel::RandomUtils {
public:
    using Quorvel::ArrayUtils::Contains;
    using Quorvel::ArrayUtils::IndexOfItem;
    using Quorvel::ArrayUtils::IsInBounds;
    using Quorvel::ArrayUtils::Range;
    using Quorvel::ArrayUtils::RemoveAll;
    using Quorvel::ArrayUtils::Shuffle;
    using Quorvel::RandomUtils::GetRandomElement;
    using Quorvel::RandomUtils::GetRandomElementReadOnly;
    using Quorvel::RandomUtils::GetRandomIndex;
    using Quorvel::RandomUtils::GetRandomIndexReadOnly;
};

}  // namespace Quorvel::ZR2024
