#pragma once

#include <stdexcept>
#include <unordered_map>

namespace Quorvel {

/// A one-to-one pairing that reads from either side: a value of either side has at most one partner, and
/// associating a value drops the pair that it was in. Main thread only.
template <class TA, class TB>
class AssociativeMap {
public:
    int Count() const { return static_cast<int>(m_AToB.size()); }

    bool ContainsKeyA(const TA& a) const { return m_AToB.contains(a); }
    bool ContainsKeyB(const TB& b) const { return m_BToA.contains(b); }

    bool TryGetValueA(const TA& a, TB& b) const { return TryGet(m_AToB, a, b); }
    bool TryGetValueB(const TB& b, TA& a) const { return TryGet(m_BToA, b, a); }

    /// Throws std::out_of_range for a value without a partner.
    const TB& GetA(const TA& a) const { return m_AToB.at(a); }
    const TA& GetB(const TB& b) const { return m_BToA.at(b); }

    void Associate(const TA& a, const TB& b) {
        RemoveA(a);
        RemoveB(b);
        m_AToB.insert_or_assign(a, b);
        m_BToA.insert_or_assign(b, a);
    }

    bool RemoveA(const TA& a) {
        const auto found = m_AToB.find(a);
        if (found == m_AToB.end()) {
            return false;
        }
        m_BToA.erase(found->second);
        m_AToB.erase(found);
        return true;
    }

    bool RemoveB(const TB& b) {
        const auto found = m_BToA.find(b);
        if (found == m_BToA.end()) {
            return false;
        }
        m_AToB.erase(found->second);
        m_BToA.erase(found);
        return true;
    }

    void Clear() {
        m_AToB.clear();
        m_BToA.clear();
    }

private:
    template <class Table, class Key, class Value>
    static bool TryGet(const Table& table, const Key& key, Value& value) {
        const auto found = table.find(key);
        value = found == table.end() ? Value() : found->second;
        return found != table.end();
    }

    std::unordered_map<TA, TB> m_AToB;
    std::unordered_map<TB, TA> m_BToA;
};

}  // namespace Quorvel
