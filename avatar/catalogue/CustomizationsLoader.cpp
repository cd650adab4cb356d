/*
 * Runs the queued ids through the catalogue as one batch and counts the answers in a shared Batch
 * until there are as many as entries. The loading flag closes the queue for that time, and
 * BatchEnd reopens it.
 */
#include "avatar/catalogue/CustomizationsLoader.h"

#include <algorithm>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"

namespace Quorvel {
namespace {

/// Ends the batch also when its routine is stopped with its owner, so that the loader does not stay busy.
struct BatchEnd {
    // Both refer to members of the loader, which therefore has to outlive the routine's frame.
    bool& loading;
    std::vector<CustomizationsLoader::LoadingEntry>& queue;

    ~BatchEnd() {
        queue.clear();
        loading = false;
    }
};

}  // namespace

void CustomizationsLoader::AddCustoIDToLoad(std::int32_t id, bool loadGraphicAssets) {
    const LoadingEntry entry{id, loadGraphicAssets};
    // Equality covers the flag too, so the same id can be queued once with graphic assets and once
    // without.
    if (m_Loading || std::find(m_LoadingQueue.begin(), m_LoadingQueue.end(), entry) != m_LoadingQueue.end()) {
        return;
    }
    m_LoadingQueue.push_back(entry);
}

Engine::Routine CustomizationsLoader::LoadCustomizations() {
    if (m_Loading) {
        co_return;
    }
    m_Loading = true;
    const BatchEnd end{m_Loading, m_LoadingQueue};
    const auto batch = std::make_shared<Batch>();
    const CustomizationLoadEvent plain = [batch](const CustomizationLoadResult&) { ++batch->answers; };
    const CustomizationLoadEvent withGraphicAssets = [batch](const CustomizationLoadResult& result) {
        const auto accessory = std::dynamic_pointer_cast<Accessory>(result.Customization);
        // A loaded accessory counts only after its graphic assets have answered; any other result
        // counts at once, or the wait below would never end.
        if (result.Status != CustomizationLoadResult::LoadStatus::Loaded || !accessory) {
            ++batch->answers;
            return;
        }
        accessory->LoadGraphicAssets([batch](const Accessory::GraphicAssetsResult&) { ++batch->answers; });
    };

    const std::vector<LoadingEntry> entries = m_LoadingQueue;
    for (const LoadingEntry& entry : entries) {
        m_Catalogue.LoadCustoByID(entry.CustoID, entry.LoadGraphicAssets ? withGraphicAssets : plain);
    }
    const int expected = static_cast<int>(entries.size());
    // If all answers came during the loop above, or the queue was empty, this ends without waiting
    // a frame.
    while (batch->answers < expected) {
        co_await Engine::NextFrame();
    }
}

}  // namespace Quorvel
