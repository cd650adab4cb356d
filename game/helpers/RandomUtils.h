#pragma once

#include <cstddef>
#include <iterator>
#include <set>
#include <vector>

#include "engine/core/math/Random.h"
#include "engine/core/reflection/Enum.h"

namespace Quorvel {

/// Random indexes and elements of lists and collections, with or without excluded indexes. Without a generator every
/// draw comes from the shared one, in [min, max); a generator given by the caller (anything with `Next(int n)` in
/// [0, n)) serves every draw of that call. Stateless; main thread only.
class RandomUtils {
public:
    /// A value of [minInclusive, maxExclusive) outside `excluded`. Not uniform: the start is drawn from a range made
    /// shorter by the size of the set, then walked up past excluded values, wrapping. When every value is excluded it
    /// logs an error and returns the start.
    static int RangeExcluding(int minInclusive, int maxExclusive, const std::set<int>& excluded);

    template <class Collection>
    static int GetRandomIndex(const Collection& collection) {
        return Engine::Random::Range(0, Count(collection));
    }

    template <class Collection, class Generator>
    static int GetRandomIndex(const Collection& collection, Generator& random) {
        return static_cast<int>(random.Next(Count(collection)));
    }

    template <class Collection>
    static int GetRandomIndexExcluding(const Collection& collection, const std::set<int>& excludedIndexes) {
        return RangeExcluding(0, Count(collection), excludedIndexes);
    }

    template <class List>
    static int GetRandomIndexReadOnly(const List& list) {
        return GetRandomIndex(list);
    }

    template <class List, class Generator>
    static int GetRandomIndexReadOnly(const List& list, Generator& random) {
        return GetRandomIndex(list, random);
    }

    template <class List>
    static int GetRandomIndexReadOnlyExcluding(const List& list, const std::set<int>& excludedIndexes) {
        return GetRandomIndexExcluding(list, excludedIndexes);
    }

    /// The type's default for an empty collection. Positions count in the collection's own order from 0.
    template <class Collection>
    static auto GetRandomElement(const Collection& collection) {
        return ElementAt(collection, [&] { return GetRandomIndex(collection); });
    }

    template <class Collection, class Generator>
    requires requires(Generator& random) { random.Next(1); }
    static auto GetRandomElement(const Collection& collection, Generator& random) {
        return ElementAt(collection, [&] { return GetRandomIndex(collection, random); });
    }

    /// Draws the index first, also for an empty list, where it is 0.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, int& index) {
        index = GetRandomIndex(list);
        return list.empty() ? T() : list[static_cast<std::size_t>(index)];
    }

    template <class Collection>
    static auto GetRandomElementExcluding(const Collection& collection, const std::set<int>& excludedIndexes) {
        return ElementAt(collection, [&] { return GetRandomIndexExcluding(collection, excludedIndexes); });
    }

    /// Draws the index first, also for an empty list, where the draw logs that nothing was left.
    template <class T>
    static T GetRandomElementExcluding(const std::vector<T>& list, const std::set<int>& excludedIndexes, int& index) {
        index = GetRandomIndexExcluding(list, excludedIndexes);
        return list.empty() ? T() : list[static_cast<std::size_t>(index)];
    }

    template <class List>
    static auto GetRandomElementReadOnly(const List& list) {
        return GetRandomElement(list);
    }

    template <class List, class Generator>
    static auto GetRandomElementReadOnly(const List& list, Generator& random) {
        return GetRandomElement(list, random);
    }

    template <class List>
    static auto GetRandomElementReadOnlyExcluding(const List& list, const std::set<int>& excludedIndexes) {
        return GetRandomElementExcluding(list, excludedIndexes);
    }

    /// Each declared value of the enumeration with the same chance.
    template <class E>
    static E RandomEnumValue() {
        const std::vector<E> values = Engine::EnumValues<E>();
        return values[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
    }

private:
    template <class Collection>
    static int Count(const Collection& collection) {
        return static_cast<int>(std::size(collection));
    }

    template <class Collection, class Draw>
    static auto ElementAt(const Collection& collection, Draw draw) {
        using Element = std::decay_t<decltype(*std::begin(collection))>;
        if (std::empty(collection)) {
            return Element();
        }
        return Element(*std::next(std::begin(collection), draw()));
    }
};

}  // namespace Quorvel
