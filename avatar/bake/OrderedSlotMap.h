#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Quorvel {

/// A small map that keeps its entries in the order they were added. Replacing the value of a present key keeps its
/// place; a removal frees a place that the next new key takes (the last freed first). The skin bake's layer order
/// follows this order, so it is part of the look. Linear lookups: it holds a handful of entries.
template <class TKey, class TValue>
class OrderedSlotMap {
public:
    using Entry = std::pair<TKey, TValue>;

    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    const TValue* Find(const TKey& key) const {
        for (const std::optional<Entry>& slot : m_Slots) {
            if (slot && slot->first == key) {
                return &slot->second;
            }
        }
        return nullptr;
    }

    void Set(const TKey& key, TValue value) {
        for (std::optional<Entry>& slot : m_Slots) {
            if (slot && slot->first == key) {
                slot->second = std::move(value);
                return;
            }
        }
        if (!m_Free.empty()) {
            const size_t place = m_Free.back();
            m_Free.pop_back();
            m_Slots[place].emplace(key, std::move(value));
            return;
        }
        m_Slots.emplace_back(std::in_place, key, std::move(value));
    }

    bool Remove(const TKey& key) {
        for (size_t place = 0; place < m_Slots.size(); ++place) {
            if (m_Slots[place] && m_Slots[place]->first == key) {
                m_Slots[place].reset();
                m_Free.push_back(place);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        m_Slots.clear();
        m_Free.clear();
    }

    size_t Count() const { return m_Slots.size() - m_Free.size(); }
    bool Empty() const { return Count() == 0; }

    /// Calls `visit` (key, value) in the map's order.
    template <class TVisit>
    void ForEach(TVisit&& visit) const {
        for (const std::optional<Entry>& slot : m_Slots) {
            if (slot) {
                visit(slot->first, slot->second);
            }
        }
    }

private:
    std::vector<std::optional<Entry>> m_Slots;
    std::vector<size_t> m_Free;
};

}  // namespace Quorvel
