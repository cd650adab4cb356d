/*
 * Finds a SKU's entry in the happy-hours file and tests its windows against a time the caller
 * supplies, not the entry's own clock. The paired overloads differ only in the SKU enumeration
 * that the entry's name is parsed into. A SKU without an entry has no happy hour.
 */
#include "game/seasons/HappyHoursConfig.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

using EntryPtr = std::shared_ptr<HappyHourServerTypeConfig>;

// Names are parsed during the search, up to the first match; entries behind it are not parsed, so
// a bad name there goes unnoticed. Null entries are skipped.
template <class TSkus>
EntryPtr FindEntry(const std::vector<EntryPtr>& entries, TSkus sku) {
    for (const EntryPtr& entry : entries) {
        if (entry && entry->Sku<TSkus>() == sku) {
            return entry;
        }
    }
    return nullptr;
}

bool AnyWindowRuns(const HappyHourServerTypeConfig& entry, const Engine::DateTime& time) {
    return std::any_of(entry.HappyHours.begin(), entry.HappyHours.end(),
                       [&time](const auto& window) { return window && window->IsHappyHour(time); });
}

}  // namespace

void HappyHoursConfig::Describe(Engine::TypeBuilder<HappyHoursConfig>& type) {
    type.Field("Skus", &HappyHoursConfig::Skus);
}

EntryPtr HappyHoursConfig::GetConfig(QBGame::Skus sku) const {
    return FindEntry(Skus, sku);
}

EntryPtr HappyHoursConfig::GetConfig(::ZR2024::QBGame::Skus sku) const {
    return FindEntry(Skus, sku);
}

bool HappyHoursConfig::IsHappyHour(QBGame::Skus sku, const Engine::DateTime& time) const {
    const EntryPtr entry = GetConfig(sku);
    return entry && AnyWindowRuns(*entry, time);
}

bool HappyHoursConfig::IsHappyHour(::ZR2024::QBGame::Skus sku, const Engine::DateTime& time) const {
    const EntryPtr entry = GetConfig(sku);
    return entry && AnyWindowRuns(*entry, time);
}

// No SKU name is parsed here, so an entry whose name matches no SKU still counts and does not
// throw.
bool HappyHoursConfig::IsAnySKUHappyHour(const Engine::DateTime& time) const {
    return std::any_of(Skus.begin(), Skus.end(),
                       [&time](const EntryPtr& entry) { return entry && AnyWindowRuns(*entry, time); });
}

}  // namespace Quorvel::MultiplayerShared
