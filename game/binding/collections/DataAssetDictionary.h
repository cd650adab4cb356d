/*
 * Holds the table as a vector of pairs plus a hash index from each key to its pair's position, so
 * lookups are hashed while walks follow the order of adding. Loading fills the table from the
 * stored list and saving carries the table back; edits in between touch only the table. Every
 * change has to leave the index matching the positions in the vector, which Append and Reindex
 * take care of.
 */
#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/binding/collections/IdValue.h"
#include "game/containers/EngineDictionary.h"

namespace Quorvel::DataAssets::Collections {

/// A dictionary that content fills as a list of id/value items. After each load the asset builds its table from the
/// list, the first item of a key winning; before it is written it brings the list in step with the table. The
/// table keeps the order in which keys were added. Main thread only.
template <class TKey, class TValue, class TKeyValue = IdValue<TKey, TValue>>
class DataAssetDictionary : public Engine::DataAsset {
    static_assert(std::is_base_of_v<IIdValue<TKey, TValue>, TKeyValue>, "Items carry a key and a value");

public:
    using Pair = std::pair<TKey, TValue>;
    using Comparer = std::shared_ptr<const IEqualityComparer<TKey>>;
    using Predicate = std::function<bool(const Pair&)>;

    static void Describe(Engine::TypeBuilder<DataAssetDictionary>& type) {
        type.Field("items", &DataAssetDictionary::items);
        type.BeforeSave(&DataAssetDictionary::OnBeforeSerialize);
        type.AfterLoad(&DataAssetDictionary::OnAfterDeserialize);
    }

    /// Throws std::out_of_range for a key that the table lacks.
    const TValue& operator[](const TKey& key) const {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            throw std::out_of_range(fmt::format("The key '{}' was not present in the dictionary", KeyText(key)));
        }
        // The reference points into the vector of pairs, so it must not be kept across an
        // addition, removal or reload.
        return m_Pairs[found->second].second;
    }
    void Set(const TKey& key, TValue value) {
        const auto found = m_Index.find(key);
        if (found != m_Index.end()) {
            // Replacing a value leaves the pair's place in the order and its original key as they
            // were.
            m_Pairs[found->second].second = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }
    /// Throws std::invalid_argument for a key that is there already.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument(fmt::format("An item with the key '{}' has already been added", KeyText(key)));
        }
        Append(key, std::move(value));
    }
    bool ContainsKey(const TKey& key) const { return m_Index.contains(key); }
    bool Remove(const TKey& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            return false;
        }
        m_Pairs.erase(m_Pairs.begin() + static_cast<std::ptrdiff_t>(found->second));
        // Erasing moves the later pairs down by one, so their indexed positions are stale:
        // removing position 1 of 4 moves 2 and 3 to 1 and 2.
        Reindex();
        return true;
    }
    // Clearing the index keeps its comparer, and the stored list is left alone until the next
    // save.
    void Clear() {
        m_Pairs.clear();
        m_Index.clear();
    }
    int Count() const { return static_cast<int>(m_Pairs.size()); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const Pair& pair : m_Pairs) {
            keys.push_back(pair.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const Pair& pair : m_Pairs) {
            values.push_back(pair.second);
        }
        return values;
    }
    // These are the vector's own iterators, without a change check: adding or removing during a
    // walk can invalidate them.
    auto begin() const { return m_Pairs.begin(); }
    auto end() const { return m_Pairs.end(); }

    // Returns a copy of the first fitting pair in the order of adding, or nothing when none fits.
    std::optional<Pair> Find(const Predicate& match) const {
        const int index = FindIndex(match);
        return index < 0 ? std::nullopt : std::optional<Pair>(m_Pairs[static_cast<std::size_t>(index)]);
    }
    // The position holds only until a removal. An empty predicate throws std::bad_function_call as
    // soon as there is a pair to test.
    int FindIndex(const Predicate& match) const {
        const auto found = std::find_if(m_Pairs.begin(), m_Pairs.end(), match);
        return found == m_Pairs.end() ? -1 : static_cast<int>(found - m_Pairs.begin());
    }

    /// Null while keys compare by their own equality.
    Comparer GetComparer() const { return m_Index.key_eq().comparer; }
    /// Throws std::invalid_argument, and keeps the old table, when two keys are equal under the new comparer.
    void SetComparer(Comparer comparer) {
        // The same rules serve as hash and as equality, since the map needs equal keys to have
        // equal hashes.
        const KeyRules rules{std::move(comparer)};
        // The new index is built aside, so a clash throws before anything of the old one is
        // touched. The pairs keep their positions, so only the index is replaced.
        Index index(m_Pairs.size(), rules, rules);
        for (std::size_t i = 0; i < m_Pairs.size(); ++i) {
            if (!index.try_emplace(m_Pairs[i].first, i).second) {
                throw std::invalid_argument("Two keys of the dictionary are equal under the new comparer");
            }
        }
        m_Index = std::move(index);
    }

    // Shows the list as last loaded or saved, without later edits to the table.
    const std::vector<TKeyValue>& StoredItems() const { return items; }

    // Starts from an empty table, so a repeated load leaves nothing of the previous one. Items (a,
    // 1), (b, 2), (a, 3) give a = 1 and b = 2, with an error logged for the third, which stays in
    // the list.
    void OnAfterDeserialize() {
        Clear();
        for (const TKeyValue& item : items) {
            if (ContainsKey(item.Id())) {
                Engine::Log::Error(fmt::format("The dictionary already have the key {}", KeyText(item.Id())), this);
                continue;
            }
            Append(item.Id(), item.Value());
        }
    }

    // Updates the list in place instead of rebuilding it, so surviving items keep their order.
    // Items (a, 1), (b, 2) with a table of b = 5 and c = 3 become (b, 5), (c, 3).
    void OnBeforeSerialize() {
        std::erase_if(items, [this](const TKeyValue& item) { return !ContainsKey(item.Id()); });
        for (const Pair& pair : m_Pairs) {
            const auto found = std::find_if(items.begin(), items.end(),
                                            [&pair](const TKeyValue& item) { return item.Id() == pair.first; });
            if (found != items.end()) {
                // Only the first item of a key gets the new value; it is also the one that wins at
                // the next load.
                found->SetValue(pair.second);
                continue;
            }
            TKeyValue item;
            item.SetId(pair.first);
            item.SetValue(pair.second);
            items.push_back(std::move(item));
        }
    }

private:
    // Hashing and equality both follow the comparer if there is one, and otherwise the key type's
    // standard ones.
    struct KeyRules {
        std::size_t operator()(const TKey& key) const {
            return comparer ? comparer->GetHashCode(key) : std::hash<TKey>()(key);
        }
        bool operator()(const TKey& a, const TKey& b) const {
            return comparer ? comparer->Equals(a, b) : std::equal_to<TKey>()(a, b);
        }

        Comparer comparer;
    };
    using Index = std::unordered_map<TKey, std::size_t, KeyRules, KeyRules>;

    static std::string KeyText(const TKey& key) {
        // Chosen at compile time, so an enum key needs no formatter, whereas other key types must
        // be formattable by fmt.
        if constexpr (std::is_enum_v<TKey>) {
            return Engine::EnumName(key);
        } else {
            return fmt::format("{}", key);
        }
    }

    // The caller must have made sure that the key is new: the index would ignore a known key, but
    // the pair would still be added. The size before the addition is the new pair's position, 0
    // for the first.
    void Append(const TKey& key, TValue value) {
        m_Index.emplace(key, m_Pairs.size());
        m_Pairs.emplace_back(key, std::move(value));
    }

    void Reindex() {
        m_Index.clear();
        for (std::size_t i = 0; i < m_Pairs.size(); ++i) {
            m_Index.emplace(m_Pairs[i].first, i);
        }
    }

    std::vector<Pair> m_Pairs;  // in the order in which keys were added
    Index m_Index;              // the position of each key in m_Pairs
    // The list that content fills and the asset stores; the table's edits reach it in
    // OnBeforeSerialize.
    std::vector<TKeyValue> items;
};

}  // namespace Quorvel::DataAssets::Collections
