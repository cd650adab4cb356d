#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "game/seasons/SeasonSkuConfig.h"

namespace Quorvel::MultiplayerShared {

/// The seasons file of the content server: the seasons of each catalogue SKU. Each download makes a new one.
struct SeasonsConfig {
    static void Describe(Engine::TypeBuilder<SeasonsConfig>& type);

    /// The first entry of that SKU, or null. An entry reached before the match whose name is no SKU throws
    /// std::invalid_argument.
    std::shared_ptr<SeasonSkuConfig> GetConfig(QBGame::Skus sku) const;
    std::shared_ptr<SeasonSkuConfig> GetConfig(::ZR2024::QBGame::Skus sku) const;
    /// By the exact name, without parsing it.
    std::shared_ptr<SeasonSkuConfig> GetConfig(std::string_view skuName) const;

    std::vector<std::shared_ptr<SeasonSkuConfig>> Skus;
};

}  // namespace Quorvel::MultiplayerShared
