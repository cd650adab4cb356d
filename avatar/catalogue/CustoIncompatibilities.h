#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The assets that cannot be worn together, set with the content as entries "a cannot go with b, c" and looked up
/// both ways once `InitQv` has run. Main thread only.
class CustoIncompatibilities : public Engine::DataAsset {
public:
    struct IncompatibilityEntry {
        static void Describe(Engine::TypeBuilder<IncompatibilityEntry>& type);

        std::int32_t custoID = 0;
        std::vector<std::int32_t> incompatibleCustoIDs;
    };

    static void Describe(Engine::TypeBuilder<CustoIncompatibilities>& type);

    /// Builds the map in both directions from the entries.
    void InitQv();

    bool ContainsID(std::int32_t id) const { return m_CrossIncompatibilities.contains(id); }
    bool IsIncompatible(std::int32_t first, std::int32_t second) const;
    /// True with the set when the id has a non-empty one.
    bool TryGetIncompabitilities(std::int32_t id, const std::unordered_set<std::int32_t>*& set) const;

    std::vector<IncompatibilityEntry> entries;

private:
    std::unordered_map<std::int32_t, std::unordered_set<std::int32_t>> m_CrossIncompatibilities;
};

}  // namespace Quorvel
