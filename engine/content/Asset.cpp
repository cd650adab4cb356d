/*
 * Pairs a data asset's hooks through one flag: repeated enabling does nothing, and OnDisable runs
 * only after enabling.
 */
#include "engine/content/Asset.h"

#include <utility>

#include "engine/core/log/Log.h"

namespace Engine {

void DataAsset::Enable() {
    if (!std::exchange(m_Enabled, true)) {
        Log::Guarded([this] { OnEnable(); }, this);
    }
}

void DataAsset::TearDown() {
    if (std::exchange(m_Enabled, false)) {
        OnDisable();
    }
}

}  // namespace Engine
