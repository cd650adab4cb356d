#include "game/helpers/RandomUtils.h"

#include "engine/core/log/Log.h"

namespace Quorvel {

int RandomUtils::RangeExcluding(int minInclusive, int maxExclusive, const std::set<int>& excluded) {
    // The draw range shrinks by the size of the set whatever it holds; the avatar randomiser relies on this draw.
    const int start = Engine::Random::Range(minInclusive, maxExclusive - static_cast<int>(excluded.size()));
    int value = start;
    const int span = maxExclusive - minInclusive;
    for (int tested = 0; tested < span; ++tested) {
        if (!excluded.contains(value)) {
            return value;
        }
        ++value;
        if (value >= maxExclusive) {
            value = minInclusive;
        }
    }
    Engine::Log::Error("[RandomRangeExcluding] No valid result found with the given excluded set");
    return span > 0 ? value : start;
}

}  // namespace Quorvel
