/*
 * Declares the face shape list of one slot and the data asset type that holds it.
 */
#pragma once

#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabaseVariable.h"

namespace Quorvel {

// Declared ahead because the alias inside the database names it before its definition.
class CustoBlendshapesDatabaseVariable;

/// The face shapes of one blend-shape slot.
class CustoBlendshapesDatabase : public CustomizationAssetsSubDatabase<CustoBlendshape> {
public:
    using Variable = CustoBlendshapesDatabaseVariable;

    static void Describe(Engine::TypeBuilder<CustoBlendshapesDatabase>& type);

    // FaceShapes applies until the content sets another slot.
    BlendshapeType Type = BlendshapeType::FaceShapes;
};

class CustoBlendshapesDatabaseVariable
    : public CustomizationAssetsSubDatabaseVariable<CustoBlendshapesDatabase, CustoBlendshape> {};

}  // namespace Quorvel
