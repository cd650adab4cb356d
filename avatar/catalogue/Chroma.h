#pragma once

#include <memory>

#include "avatar/catalogue/CustomizationAsset.h"
#include "engine/content/Asset.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel {

/// Another look of an accessory: the texture sets that replace its own. The texture sets are data assets of the
/// avatar view, which reads them.
class Chroma : public CustomizationAsset {
public:
    using Variable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Chroma>>;

    static void Describe(Engine::TypeBuilder<Chroma>& type);

    Type CustoType() const override { return Type::Chroma; }

    Engine::Ref<Engine::DataAsset> DefaultTexture;
    Engine::Ref<Engine::DataAsset> AdditionalTexture;
};

using ChromaVariable = Chroma::Variable;

}  // namespace Quorvel
