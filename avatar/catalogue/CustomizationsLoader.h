#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "avatar/catalogue/CustomizationLoadResult.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

class CustomizationAssetsDatabase;

/// Loads a batch of catalogue ids and waits until each has answered once, whatever the answer. Ids are collected
/// while idle; while a batch runs, new ids are dropped and a second batch ends at once. One per catalogue; main
/// thread only.
class CustomizationsLoader {
public:
    struct LoadingEntry {
        std::int32_t CustoID = 0;
        bool LoadGraphicAssets = false;

        bool operator==(const LoadingEntry&) const = default;
    };

    explicit CustomizationsLoader(CustomizationAssetsDatabase& catalogue) : m_Catalogue(catalogue) {}

    /// Ignored while a batch runs; an entry already queued is not added twice.
    void AddCustoIDToLoad(std::int32_t id, bool loadGraphicAssets);
    /// Waits a frame at a time until every queued id has answered, then empties the queue.
    Engine::Routine LoadCustomizations();

    int CustoCount() const { return static_cast<int>(m_LoadingQueue.size()); }
    bool IsLoading() const { return m_Loading; }

private:
    /// Answers of the running batch; callbacks that come after the catalogue is gone count into nothing.
    struct Batch {
        int answers = 0;
    };

    CustomizationAssetsDatabase& m_Catalogue;
    std::vector<LoadingEntry> m_LoadingQueue;  // a set in the order the ids came
    bool m_Loading = false;
};

}  // namespace Quorvel
