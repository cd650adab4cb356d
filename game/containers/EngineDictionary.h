#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/reflection/TypeOf.h"
#include "game/containers/DrawableDictionary.h"

namespace Quorvel {

template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;

    virtual bool Equals(const T& a, const T& b) const = 0;
    virtual std::size_t GetHashCode(const T& value) const = 0;
};

/// A hash table that can live inside serialised data, where it is the two parallel lists "keys" and "values".
template <class TKey, class TValue>
class EngineDictionary : public DrawableDictionary {
public:
    using KeyComparer = std::shared_ptr<const IEqualityComparer<TKey>>;
    using Pair = std::pair<TKey, TValue>;

    static void Describe(Engine::TypeBuilder<EngineDictionary>& type) {
        type.Field("keys", &EngineDictionary::keys);
        type.Field("values", &EngineDictionary::values);
        type.BeforeSave(&EngineDictionary::OnBeforeSerialize);
        type.AfterLoad(&EngineDictionary::OnAfterDeserialize);
    }

    /// Throws std::out_of_range for a key that is not there.
    const TValue& operator[](const TKey& key) const { return dict.at(key); }
    void Set(const TKey& key, TValue value) { dict.insert_or_assign(key, std::move(value)); }

    /// Throws std::invalid_argument for a key that is there already.
    void Add(const TKey& key, TValue value) {
        if (!dict.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("The dictionary already has an entry with this key");
        }
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return dict.contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && dict.at(pair.first) == pair.second; }

    /// Without the key, `value` becomes the type's default.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = dict.find(key);
        value = found == dict.end() ? TValue() : found->second;
        return found != dict.end();
    }

    bool Remove(const TKey& key) { return dict.erase(key) > 0; }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { dict.clear(); }

    int Count() const { return static_cast<int>(dict.size()); }
    bool IsReadOnly() const { return false; }

    /// Live views.
    auto Keys() const { return std::views::keys(dict); }
    auto Values() const { return std::views::values(dict); }
    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    /// Throws std::out_of_range when the pairs do not fit.
    void CopyTo(std::span<Pair> array, int start) const {
        if (start < 0 || start > std::ssize(array) - Count()) {
            throw std::out_of_range("The array has no room for the dictionary's pairs");
        }
        std::copy(dict.begin(), dict.end(), array.begin() + start);
    }

    /// Null while keys are compared by their own equality.
    KeyComparer Comparer() const { return dict.key_eq().Comparer; }

    void OnBeforeSerialize() {
        keys.reset();
        values.reset();
        if (!dict.empty()) {
            keys.emplace(Keys().begin(), Keys().end());
            values.emplace(Values().begin(), Values().end());
        }
    }

    /// Keys without a value get the default one. When either list is missing the entries stay as they are.
    void OnAfterDeserialize() {
        if (keys && values) {
            dict.clear();
            values->resize(keys->size());
            for (std::size_t i = 0; i < keys->size(); ++i) {
                Set((*keys)[i], std::move((*values)[i]));
            }
        }
        OnDeserialize();
        keys.reset();
        values.reset();
    }

protected:
    void SetComparer(KeyComparer comparer) {
        const KeyRules rules{std::move(comparer)};
        dict = Table(dict.begin(), dict.end(), dict.size(), rules, rules);
    }

    /// Runs after every load.
    virtual void OnDeserialize() = 0;

private:
    /// Serves as both the hash and the equality of the table.
    struct KeyRules {
        std::size_t operator()(const TKey& key) const {
            return Comparer ? Comparer->GetHashCode(key) : std::hash<TKey>()(key);
        }
        bool operator()(const TKey& a, const TKey& b) const {
            return Comparer ? Comparer->Equals(a, b) : std::equal_to<TKey>()(a, b);
        }

        KeyComparer Comparer;
    };
    using Table = std::unordered_map<TKey, TValue, KeyRules, KeyRules>;

    Table dict;  // allocates nothing until the first entry
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;
};

}  // namespace Quorvel
