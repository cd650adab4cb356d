/*
 * Turns the listed incompatibilities into a map that holds each pair under both ids, then answers
 * queries from that map alone. InitQv must run after the entries are set or changed, since the
 * queries do not read them.
 */
#include "avatar/catalogue/CustoIncompatibilities.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoIncompatibilities> c_CustoIncompatibilitiesType("Quorvel.CustoIncompatibilities");

}  // namespace

void CustoIncompatibilities::IncompatibilityEntry::Describe(Engine::TypeBuilder<IncompatibilityEntry>& type) {
    type.Field("custoID", &IncompatibilityEntry::custoID);
    type.Field("incompatibleCustoIDs", &IncompatibilityEntry::incompatibleCustoIDs);
}

void CustoIncompatibilities::Describe(Engine::TypeBuilder<CustoIncompatibilities>& type) {
    type.Field("entries", &CustoIncompatibilities::entries);
}

// An entry 5 with {7, 8} gives 5: {7, 8}, 7: {5} and 8: {5}. Repeated pairs collapse in the sets.
void CustoIncompatibilities::InitQv() {
    // Clearing first keeps pairs of an earlier run from surviving.
    m_CrossIncompatibilities.clear();
    for (const IncompatibilityEntry& entry : entries) {
        // The reference stays valid while the loop adds other keys, as an unordered_map never
        // moves its elements. An entry with an empty list still creates a key.
        std::unordered_set<std::int32_t>& own = m_CrossIncompatibilities[entry.custoID];
        for (const std::int32_t other : entry.incompatibleCustoIDs) {
            own.insert(other);
            m_CrossIncompatibilities[other].insert(entry.custoID);
        }
    }
}

bool CustoIncompatibilities::IsIncompatible(std::int32_t first, std::int32_t second) const {
    if (const auto found = m_CrossIncompatibilities.find(first); found != m_CrossIncompatibilities.end()) {
        return found->second.contains(second);
    }
    if (const auto found = m_CrossIncompatibilities.find(second); found != m_CrossIncompatibilities.end()) {
        return found->second.contains(first);
    }
    return false;
}

// The pointer refers into the map and is good only until the next InitQv.
bool CustoIncompatibilities::TryGetIncompabitilities(std::int32_t id,
                                                     const std::unordered_set<std::int32_t>*& set) const {
    const auto found = m_CrossIncompatibilities.find(id);
    set = found != m_CrossIncompatibilities.end() && !found->second.empty() ? &found->second : nullptr;
    return set != nullptr;
}

}  // namespace Quorvel
