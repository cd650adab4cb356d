#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/reflection/TypeOf.h"
#include "game/containers/IArray.h"

namespace Quorvel {

/// A table keyed by an enumeration, authored in content as a list of (key, value) elements, with an optional value
/// for keys that have none. The position of each key is cached on its first successful lookup, so reading it is not
/// safe from two threads at once. Main thread only.
template <class TKey, class TValue>
class EnumArray : public IArray<TValue> {
public:
    struct ArrayElement {
        static void Describe(Engine::TypeBuilder<ArrayElement>& type) {
            type.Field("key", &ArrayElement::key);
            type.Field("value", &ArrayElement::value);
        }

        TKey key{};
        TValue value{};
    };

    static void Describe(Engine::TypeBuilder<EnumArray>& type) {
        type.Field("elements", &EnumArray::elements);
        type.Field("hasDefaultValue", &EnumArray::hasDefaultValue);
        type.Field("defaultValue", &EnumArray::defaultValue);
    }

    EnumArray() = default;
    explicit EnumArray(std::vector<ArrayElement> items) : elements(std::move(items)) {}

    int Count() const override { return static_cast<int>(elements.size()); }
    const TValue& operator[](int index) const override { return GetAtIndex(index); }

    /// The type's default unless `hasDefaultValue` is set.
    TValue DefaultValue() const { return hasDefaultValue ? defaultValue : TValue(); }
    void SetDefaultValue(TValue value) {
        hasDefaultValue = true;
        defaultValue = std::move(value);
    }

    const TValue& GetAtIndex(int index) const { return Element(index).value; }
    const TKey& GetKey(int index) const { return Element(index).key; }

    /// -1 when no element has the key. The first lookup of a key that two elements share throws
    /// std::invalid_argument; later ones give the first element's position.
    int GetIndex(const TKey& key) const {
        if (const auto cached = m_Indexer.find(key); cached != m_Indexer.end()) {
            return cached->second;
        }
        for (int index = 0; index < Count(); ++index) {
            if (elements[static_cast<std::size_t>(index)].key == key && !m_Indexer.try_emplace(key, index).second) {
                throw std::invalid_argument("The enum array has the same key twice");
            }
        }
        const auto found = m_Indexer.find(key);
        return found == m_Indexer.end() ? -1 : found->second;
    }

    TValue Get(const TKey& key) const {
        const int index = GetIndex(key);
        return index < 0 ? DefaultValue() : GetAtIndex(index);
    }

    /// Delivers what Get() gives, also when it answers false.
    bool TryGet(const TKey& key, TValue& value) const {
        const int index = GetIndex(key);
        value = index < 0 ? DefaultValue() : GetAtIndex(index);
        return index >= 0;
    }

    /// Never adds an element: a key without one throws std::out_of_range.
    void Set(const TKey& key, TValue value) {
        const int index = GetIndex(key);
        if (index < 0) {
            throw std::out_of_range("The enum array has no element for this key");
        }
        elements[static_cast<std::size_t>(index)].value = std::move(value);
    }

    /// Scans the elements without touching the cache.
    bool ContainsKey(const TKey& key) const {
        for (const ArrayElement& element : elements) {
            if (element.key == key) {
                return true;
            }
        }
        return false;
    }

    std::vector<ArrayElement> elements;
    bool hasDefaultValue = false;
    TValue defaultValue{};

private:
    const ArrayElement& Element(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Index was outside the bounds of the enum array");
        }
        return elements[static_cast<std::size_t>(index)];
    }

    mutable std::unordered_map<TKey, int> m_Indexer;
};

}  // namespace Quorvel
