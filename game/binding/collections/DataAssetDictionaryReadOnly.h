#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/collections/IdValue.h"
#include "game/binding/variables/ValueRules.h"

namespace Quorvel::DataAssets::Collections {

/// A dictionary that is its stored list: each lookup walks the items and the first with the key wins. Nothing is
/// built after loading, and IsReadOnly only reports: the list operations still change it. Main thread only.
template <class TKey, class TValue, class TKeyValue>
class DataAssetDictionaryReadOnly : public DataAssetCollection<TKeyValue> {
public:
    static void Describe(Engine::TypeBuilder<DataAssetDictionaryReadOnly>& type) {
        type.Field("items", &DataAssetDictionaryReadOnly::items);
    }

    std::vector<TKeyValue>& Items() override { return items; }
    const std::vector<TKeyValue>& Items() const override { return items; }
    void SetItems(std::vector<TKeyValue> list) override {
        items = std::move(list);
        this->Changed();
    }
    bool IsReadOnly() const override { return true; }

    /// Throws std::out_of_range for a key that no item carries, and std::invalid_argument for an absent key.
    TValue operator[](const TKey& key) const {
        if (ValueRules<TKey>::IsAbsent(key)) {
            throw std::invalid_argument("The dictionary cannot look up an absent key");
        }
        for (const TKeyValue& item : items) {
            if (Matches(item, key)) {
                return Of(item).Value();
            }
        }
        throw std::out_of_range("The key was not present in the dictionary");
    }

    /// False for an absent key, so that callers may ask before they read.
    bool ContainsKey(const TKey& key) const {
        if (ValueRules<TKey>::IsAbsent(key)) {
            return false;
        }
        for (const TKeyValue& item : items) {
            if (Matches(item, key)) {
                return true;
            }
        }
        return false;
    }

protected:
    /// Items may be held by value or, when they are assets of their own, by handle.
    static const IIdValueReadOnly<TKey, TValue>& Of(const TKeyValue& item) {
        if constexpr (std::is_base_of_v<IIdValueReadOnly<TKey, TValue>, TKeyValue>) {
            return item;
        } else {
            return *item;
        }
    }

    static bool Matches(const TKeyValue& item, const TKey& key) {
        if constexpr (std::is_base_of_v<IIdValueReadOnly<TKey, TValue>, TKeyValue>) {
            return ValueRules<TKey>::Same(key, item.Id());
        } else {
            return item && ValueRules<TKey>::Same(key, item->Id());
        }
    }

    std::vector<TKeyValue> items;
};

/// An item whose value is a reference's value at the moment of the lookup.
template <class TId, class TValue, class TVariable, class TReference>
class IdReferenceValue : public IIdValueReadOnly<TId, TValue> {
public:
    static void Describe(Engine::TypeBuilder<IdReferenceValue>& type) {
        type.Field("Id", &IdReferenceValue::m_Id);
        type.Field("Value", &IdReferenceValue::m_Value);
    }

    IdReferenceValue() = default;
    IdReferenceValue(TId id, std::shared_ptr<TReference> value) : m_Id(std::move(id)), m_Value(std::move(value)) {}

    TId Id() const override { return m_Id; }
    /// The default without a reference.
    TValue Value() const override { return TReference::Read(m_Value.get()); }
    const std::shared_ptr<TReference>& Reference() const { return m_Value; }

private:
    TId m_Id{};
    std::shared_ptr<TReference> m_Value;
};

}  // namespace Quorvel::DataAssets::Collections
