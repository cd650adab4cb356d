#pragma once

#include <cmath>
#include <limits>

#include "game/binding/collections/DataAssetDictionaryReadOnly.h"

namespace Quorvel {

/// A read-only dictionary keyed by int that also finds the value of the closest key below or above one. Lookups that
/// find nothing give the default value. Main thread only.
template <class TValue, class TIntKeyValue>
class IntDatabase : public DataAssets::Collections::DataAssetDictionaryReadOnly<int, TValue, TIntKeyValue> {
public:
    static void Describe(Engine::TypeBuilder<IntDatabase>&) {}

    int GetMaxKey() const {
        int best = std::numeric_limits<int>::min();
        for (const TIntKeyValue& item : this->Items()) {
            best = std::max(best, this->Of(item).Id());
        }
        return best;
    }

    int GetMinKey() const {
        int best = std::numeric_limits<int>::max();
        for (const TIntKeyValue& item : this->Items()) {
            best = std::min(best, this->Of(item).Id());
        }
        return best;
    }

    /// The value of the greatest key not above `key`. One pass rather than a step per key, so that a level read from
    /// a save far above the last reward costs no more than a near one.
    TValue GetClosestValueLower(int key) const {
        return Closest(
            [key](int id, const TIntKeyValue* best, int bestId) { return id <= key && (!best || id > bestId); });
    }

    /// The value of the smallest key not below `key`.
    TValue GetClosestValueUpper(int key) const {
        return Closest(
            [key](int id, const TIntKeyValue* best, int bestId) { return id >= key && (!best || id < bestId); });
    }

private:
    /// The first item of the best id wins, as for the indexer.
    template <class Takes>
    TValue Closest(Takes takes) const {
        const TIntKeyValue* found = nullptr;
        int foundId = 0;
        for (const TIntKeyValue& item : this->Items()) {
            const int id = this->Of(item).Id();
            if (takes(id, found, foundId)) {
                found = &item;
                foundId = id;
            }
        }
        return found != nullptr ? this->Of(*found).Value() : TValue();
    }
};

/// The same keyed by float, in one pass over the items; the first of equal keys wins. Main thread only.
template <class TValue, class TIntKeyValue>
class FloatDatabase : public DataAssets::Collections::DataAssetDictionaryReadOnly<float, TValue, TIntKeyValue> {
public:
    static void Describe(Engine::TypeBuilder<FloatDatabase>&) {}

    float GetMaxKey() const {
        float best = std::numeric_limits<float>::lowest();
        for (const TIntKeyValue& item : this->Items()) {
            best = std::max(best, this->Of(item).Id());
        }
        return best;
    }

    float GetMinKey() const {
        float best = std::numeric_limits<float>::max();
        for (const TIntKeyValue& item : this->Items()) {
            best = std::min(best, this->Of(item).Id());
        }
        return best;
    }

    TValue GetClosestValueLower(float key) const {
        return Closest([key](float id, float best) { return id <= key && (std::isnan(best) || id > best); });
    }

    /// Takes an int key, as its callers do.
    TValue GetClosestValueUpper(int key) const {
        const float wanted = static_cast<float>(key);
        return Closest([wanted](float id, float best) { return id >= wanted && (std::isnan(best) || id < best); });
    }

private:
    template <class Takes>
    TValue Closest(Takes takes) const {
        float best = std::numeric_limits<float>::quiet_NaN();
        const TIntKeyValue* found = nullptr;
        for (const TIntKeyValue& item : this->Items()) {
            const float id = this->Of(item).Id();
            if (takes(id, best)) {
                best = id;
                found = &item;
            }
        }
        return found != nullptr ? this->Of(*found).Value() : TValue();
    }
};

}  // namespace Quorvel
