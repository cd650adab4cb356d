#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/math/Random.h"
#include "game/helpers/Missing.h"

namespace Quorvel {

/// Builds, searches, counts and shuffles arrays and lists. An element equals an item by its own `==`; missing
/// objects among the elements are never counted, tested or matched. A missing array or list is a null pointer, which
/// the searching helpers answer with false or 0. Stateless; the shuffle draws from the shared generator unless given
/// one (anything with `Next(int n)` drawing in [0, n)), and is for the main thread.
class ArrayUtils {
public:
    /// first, first + 1, ..., last; empty when last is first - 1.
    static std::vector<int> Range(int first, int last) {
        if (last < first - 1) {
            throw std::invalid_argument("Range needs last >= first - 1");
        }
        std::vector<int> values;
        values.reserve(static_cast<std::size_t>(last - first + 1));
        for (int value = first; value <= last; ++value) {
            values.push_back(value);
        }
        return values;
    }

    template <class List>
    static bool IsInBounds(const List& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
    }

    /// A new array; the given one is unchanged.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const T& item) {
        std::vector<T> longer = array;
        longer.push_back(item);
        return longer;
    }

    template <class Collection, class T>
    static bool Contains(const Collection* array, const T& item) {
        return array != nullptr && Contains(*array, item);
    }

    template <class Collection, class T>
    static bool Contains(const Collection& array, const T& item) {
        for (const auto& element : array) {
            if (!Helpers::IsMissing(element) && element == item) {
                return true;
            }
        }
        return false;
    }

    /// Whether an element of the first is in the second.
    template <class Collection, class Items>
    static bool ContainsAny(const Collection* collection, const Items* items) {
        if (collection == nullptr || items == nullptr) {
            return false;
        }
        for (const auto& element : *collection) {
            if (!Helpers::IsMissing(element) && Contains(*items, element)) {
                return true;
            }
        }
        return false;
    }

    template <class Collection, class Items>
    static bool ContainsAny(const Collection& collection, const Items& items) {
        return ContainsAny(&collection, &items);
    }

    /// The number of elements equal to the item, or, given a predicate, for which it holds.
    template <class Collection, class ItemOrPredicate>
    static int AmountOf(const Collection* collection, const ItemOrPredicate& test) {
        if (collection == nullptr) {
            return 0;
        }
        int amount = 0;
        for (const auto& element : *collection) {
            if (Helpers::IsMissing(element)) {
                continue;
            }
            if constexpr (std::is_invocable_r_v<bool, const ItemOrPredicate&, decltype(element)>) {
                amount += test(element) ? 1 : 0;
            } else {
                amount += element == test ? 1 : 0;
            }
        }
        return amount;
    }

    template <class Collection, class ItemOrPredicate>
    static int AmountOf(const Collection& collection, const ItemOrPredicate& test) {
        return AmountOf(&collection, test);
    }

    /// 0, as for a match at the start, when nothing matches or the array is missing.
    template <class Collection, class T>
    static int IndexOfItem(const Collection* array, const T& item) {
        if (array == nullptr) {
            return 0;
        }
        int index = 0;
        for (const auto& element : *array) {
            if (!Helpers::IsMissing(element) && element == item) {
                return index;
            }
            ++index;
        }
        return 0;
    }

    template <class Collection, class T>
    static int IndexOfItem(const Collection& array, const T& item) {
        return IndexOfItem(&array, item);
    }

    /// A new list in the order of `list`, without what `toRemove` contains.
    template <class T, class Collection>
    static std::vector<T> RemoveAll(const std::vector<T>& list, const Collection& toRemove) {
        std::vector<T> kept;
        for (const T& element : list) {
            if (!Contains(toRemove, element)) {
                kept.push_back(element);
            }
        }
        return kept;
    }

    /// In place, from the end: the last place is filled first, and an element may stay where it is.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, [](int count) { return Engine::Random::Range(0, count); });
    }

    template <class T, class Generator>
    requires requires(Generator& random) { random.Next(1); }
    static void Shuffle(std::vector<T>& list, Generator& random) {
        ShuffleWith(list, [&random](int count) { return static_cast<int>(random.Next(count)); });
    }

private:
    template <class T>
    static void ShuffleWith(std::vector<T>& list, const std::function<int(int)>& draw) {
        std::size_t count = list.size();
        while (count > 1) {
            const auto drawn = static_cast<std::size_t>(draw(static_cast<int>(count)));
            --count;
            std::swap(list[drawn], list[count]);
        }
    }
};

}  // namespace Quorvel
