#pragma once

#include <memory>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/HappyHourServerTypeConfig.h"

namespace Quorvel::MultiplayerShared {

/// The happy-hours file of the content server: the weekly windows of each catalogue SKU.
struct HappyHoursConfig {
    static void Describe(Engine::TypeBuilder<HappyHoursConfig>& type);

    /// The first entry of that SKU, or null. Throws std::invalid_argument for an entry before it that names no SKU.
    std::shared_ptr<HappyHourServerTypeConfig> GetConfig(QBGame::Skus sku) const;
    std::shared_ptr<HappyHourServerTypeConfig> GetConfig(::ZR2024::QBGame::Skus sku) const;

    bool IsHappyHour(QBGame::Skus sku, const Engine::DateTime& time) const;
    bool IsHappyHour(::ZR2024::QBGame::Skus sku, const Engine::DateTime& time) const;
    bool IsAnySKUHappyHour(const Engine::DateTime& time) const;

    std::vector<std::shared_ptr<HappyHourServerTypeConfig>> Skus;
};

}  // namespace Quorvel::MultiplayerShared
