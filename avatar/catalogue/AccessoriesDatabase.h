#pragma once

#include <vector>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"
#include "game/binding/collections/TypedLists.h"

namespace Quorvel {

/// The accessories of one slot, with the colour palettes offered for it: one palette per sub-colour index.
class AccessoriesDatabase : public CustomizationAssetsSubDatabase<Accessory> {
public:
    using Variable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<AccessoriesDatabase>>;

    static void Describe(Engine::TypeBuilder<AccessoriesDatabase>& type);

    AccessoryType Type = AccessoryType::Skin;
    std::vector<Engine::Ref<DataAssets::Collections::ColorList>> Colors;
};

using AccessoriesDatabaseVariable = AccessoriesDatabase::Variable;

}  // namespace Quorvel
