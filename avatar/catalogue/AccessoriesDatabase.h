#pragma once

#include <vector>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabaseVariable.h"
#include "game/binding/collections/TypedLists.h"

namespace Quorvel {

class AccessoriesDatabaseVariable;

/// The accessories of one slot, with the colour palettes offered for it: one palette per sub-colour index.
class AccessoriesDatabase : public CustomizationAssetsSubDatabase<Accessory> {
public:
    using Variable = AccessoriesDatabaseVariable;

    static void Describe(Engine::TypeBuilder<AccessoriesDatabase>& type);

    AccessoryType Type = AccessoryType::Skin;
    std::vector<Engine::Ref<DataAssets::Collections::ColorList>> Colors;
};

class AccessoriesDatabaseVariable : public CustomizationAssetsSubDatabaseVariable<AccessoriesDatabase, Accessory> {};

}  // namespace Quorvel
