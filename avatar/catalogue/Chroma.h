#pragma once

#include <memory>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetVariable.h"
#include "engine/content/Asset.h"

namespace Quorvel {

class ChromaVariable;

/// Another look of an accessory: the texture sets that replace its own. The texture sets are data assets of the
/// avatar view, which reads them.
class Chroma : public CustomizationAsset {
public:
    using Variable = ChromaVariable;

    static void Describe(Engine::TypeBuilder<Chroma>& type);

    Type CustoType() const override { return Type::Chroma; }

    Engine::Ref<Engine::DataAsset> DefaultTexture;
    Engine::Ref<Engine::DataAsset> AdditionalTexture;
};

class ChromaVariable : public CustomizationAssetVariable<Chroma> {};

}  // namespace Quorvel
