#pragma once

#include "game/containers/AssociativeMap.h"

namespace Quorvel::ZR2024 {

/// The 2024 one-to-one pairing, whose side is told by the argument's type. It keeps both sides in agreement the way
/// the 2025 map does, so that a later removal never takes another pair's entry. Main thread only.
template <class T1, class T2>
class AssociativeMap {
public:
    int Count() const { return m_Map.Count(); }

    bool ContainsKey(const T1& a) const { return m_Map.ContainsKeyA(a); }
    bool ContainsKey(const T2& b) const { return m_Map.ContainsKeyB(b); }

    bool TryGetValue(const T1& a, T2& b) const { return m_Map.TryGetValueA(a, b); }
    bool TryGetValue(const T2& b, T1& a) const { return m_Map.TryGetValueB(b, a); }

    /// Throws std::out_of_range for a value without a partner.
    const T2& Get(const T1& a) const { return m_Map.GetA(a); }
    const T1& Get(const T2& b) const { return m_Map.GetB(b); }

    void Associate(const T1& a, const T2& b) { m_Map.Associate(a, b); }

    bool Remove(const T1& a) { return m_Map.RemoveA(a); }
    bool Remove(const T2& b) { return m_Map.RemoveB(b); }

    void Clear() { m_Map.Clear(); }

private:
    Quorvel::AssociativeMap<T1, T2> m_Map;
};

}  // namespace Quorvel::ZR2024
