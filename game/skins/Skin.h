#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetCollection.h"

namespace Quorvel {

class ObjectSkin;

/// The look of a family of UI elements, as a data asset. Its kinds add colours, sprites and materials. Main thread
/// only.
class Skin : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Skin>& type);

    /// Gives the skin materials of its own, so that changing them leaves the shared asset alone.
    virtual void InstantiateMaterials() {}
    /// A copy whose materials and object skins are copies too.
    virtual Engine::Ref<Skin> Instantiate();

    std::vector<Engine::Ref<ObjectSkin>> ObjectSkinList;
};

}  // namespace Quorvel

namespace Quorvel::DataAssets::Collections {

using SkinList = DataAssetList<Engine::Ref<Skin>>;

}  // namespace Quorvel::DataAssets::Collections
