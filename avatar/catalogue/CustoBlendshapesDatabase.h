#pragma once

#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"

namespace Quorvel {

/// The face shapes of one blend-shape slot.
class CustoBlendshapesDatabase : public CustomizationAssetsSubDatabase<CustoBlendshape> {
public:
    using Variable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<CustoBlendshapesDatabase>>;

    static void Describe(Engine::TypeBuilder<CustoBlendshapesDatabase>& type);

    BlendshapeType Type = BlendshapeType::FaceShapes;
};

using CustoBlendshapesDatabaseVariable = CustoBlendshapesDatabase::Variable;

}  // namespace Quorvel
