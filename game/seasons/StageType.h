#pragma once

#include "app/globals/Skus.h"

namespace Quorvel::MultiplayerShared {

/// The two online stages: each SKU's own local stage and the main stage that all share.
enum class StageType { Local = 0, Main = 1 };

/// The 2024 subscription SKU plays on the main stage; every other SKU on its local one.
inline StageType GetStageType(::ZR2024::QBGame::Skus sku) {
    return sku == ::ZR2024::QBGame::Skus::Sub ? StageType::Main : StageType::Local;
}

}  // namespace Quorvel::MultiplayerShared
