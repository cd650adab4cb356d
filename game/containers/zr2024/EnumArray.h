#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {

/// The 2024 table keyed by an enumeration: parallel lists of keys and values, searched from the front, so that a
/// repeated key is simply shadowed by its first element. A key without an element reads as the type's default
/// whatever `defaultValue` says. Main thread only.
template <class TKey, class TValue>
class EnumArray {
public:
    struct ArrayElement {
        static void Describe(Engine::TypeBuilder<ArrayElement>& type) { type.Field("value", &ArrayElement::value); }

        TValue value{};
    };

    static void Describe(Engine::TypeBuilder<EnumArray>& type) {
        type.Field("keys", &EnumArray::keys);
        type.Field("values", &EnumArray::values);
        type.Field("hasDefaultValue", &EnumArray::hasDefaultValue);
        type.Field("defaultValue", &EnumArray::defaultValue);
    }

    std::span<const TKey> Keys() const { return keys; }
    int Count() const { return static_cast<int>(keys.size()); }
    TValue DefaultValue() const { return hasDefaultValue ? defaultValue : TValue(); }

    /// Throws std::out_of_range outside the values.
    const TValue& Get(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
            throw std::out_of_range("Index was outside the bounds of the enum array");
        }
        return values[static_cast<std::size_t>(index)].value;
    }
    const TValue& operator[](int index) const { return Get(index); }

    int GetIndex(const TKey& key) const {
        for (int index = 0; index < Count(); ++index) {
            if (keys[static_cast<std::size_t>(index)] == key) {
                return index;
            }
        }
        return -1;
    }

    TValue Get(const TKey& key) const {
        const int index = GetIndex(key);
        return index < 0 ? TValue() : Get(index);
    }

    bool TryGet(const TKey& key, TValue& value) const {
        const int index = GetIndex(key);
        value = index < 0 ? TValue() : Get(index);
        return index >= 0;
    }

    /// Never adds an element: a key without one throws std::out_of_range.
    void Set(const TKey& key, TValue value) {
        const int index = GetIndex(key);
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
            throw std::out_of_range("The enum array has no element for this key");
        }
        values[static_cast<std::size_t>(index)].value = std::move(value);
    }

    bool ContainsKey(const TKey& key) const { return GetIndex(key) >= 0; }

    std::vector<TKey> keys;
    std::vector<ArrayElement> values;
    bool hasDefaultValue = false;
    TValue defaultValue{};
};

}  // namespace Quorvel::ZR2024
