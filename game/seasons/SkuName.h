#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/reflection/Enum.h"

namespace Quorvel::MultiplayerShared {

/// A SKU as the online files write it: an enumerator name of the edition's `Skus` (case-sensitive), or a decimal
/// number taken as the value. Throws std::invalid_argument for anything else, which fails the file that holds it.
template <class TSkus>
TSkus ParseSkuName(const std::string& name) {
    if (const auto sku = Engine::ParseEnum<TSkus>(name)) {
        return *sku;
    }
    throw std::invalid_argument("'" + name + "' is no SKU");
}

}  // namespace Quorvel::MultiplayerShared
