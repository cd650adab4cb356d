#pragma once

#include <memory>
#include <type_traits>

#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel {

/// The data asset that holds one sub-database `Td` of the catalogue, whose items are of the kind `Tc`. The catalogue
/// keeps one for each slot and reads the sub-database through `Value`. Main thread only.
template <class Td, class Tc>
class CustomizationAssetsSubDatabaseVariable : public DataAssets::Variables::DataAssetVariable<std::shared_ptr<Td>> {
public:
    using ItemType = Tc;
};

}  // namespace Quorvel
