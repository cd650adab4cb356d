/*
 * Looks up a SKU's seasons by enumerator of either edition or by the name as written. Both
 * enumerator overloads share one template, which parses each entry's name until one matches.
 */
#include "game/seasons/SeasonsConfig.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

template <class TSkus>
std::shared_ptr<SeasonSkuConfig> FindSku(const std::vector<std::shared_ptr<SeasonSkuConfig>>& entries, TSkus sku) {
    for (const std::shared_ptr<SeasonSkuConfig>& entry : entries) {
        // Null entries are skipped before the name is parsed.
        if (entry && entry->Sku<TSkus>() == sku) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

void SeasonsConfig::Describe(Engine::TypeBuilder<SeasonsConfig>& type) {
    type.Field("Skus", &SeasonsConfig::Skus);
}

std::shared_ptr<SeasonSkuConfig> SeasonsConfig::GetConfig(QBGame::Skus sku) const {
    return FindSku(Skus, sku);
}

std::shared_ptr<SeasonSkuConfig> SeasonsConfig::GetConfig(::ZR2024::QBGame::Skus sku) const {
    return FindSku(Skus, sku);
}

std::shared_ptr<SeasonSkuConfig> SeasonsConfig::GetConfig(std::string_view skuName) const {
    for (const std::shared_ptr<SeasonSkuConfig>& entry : Skus) {
        // Compares the text alone, so an entry named "3" is found by "3" and not by the enumerator
        // name of that value.
        if (entry && entry->SkuName == skuName) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::MultiplayerShared
