#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetVariable.h"

namespace Quorvel {

class CustoBlendshapeVariable;

/// A face shape of one blend-shape slot: weights for blend shapes of the face mesh.
class CustoBlendshape : public CustomizationAsset {
public:
    using Variable = CustoBlendshapeVariable;

    /// One weight, 0 to 100, of the blend shape at that index of the face mesh.
    struct BlendshapeValue {
        static void Describe(Engine::TypeBuilder<BlendshapeValue>& type);

        std::int32_t index = 0;
        std::string BlendShapeName;
        std::int32_t value = 0;
    };

    static void Describe(Engine::TypeBuilder<CustoBlendshape>& type);

    Type CustoType() const override { return Type::Blendshape; }

    std::vector<BlendshapeValue> blendshapesValues;
    BlendshapeType type = BlendshapeType::FaceShapes;
};

class CustoBlendshapeVariable : public CustomizationAssetVariable<CustoBlendshape> {};

}  // namespace Quorvel
