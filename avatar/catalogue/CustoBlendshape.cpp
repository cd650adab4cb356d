/*
 * Registers the variable type that holds a face shape and describes its content fields. The shape
 * lists its weights as nested values, so those carry a field description of their own beside that
 * of the shape.
 */
#include "avatar/catalogue/CustoBlendshape.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoBlendshapeVariable> c_CustoBlendshapeVariableType("Quorvel.CustoBlendshapeVariable");

}  // namespace

void CustoBlendshape::BlendshapeValue::Describe(Engine::TypeBuilder<BlendshapeValue>& type) {
    type.Field("index", &BlendshapeValue::index);
    type.Field("BlendShapeName", &BlendshapeValue::BlendShapeName);
    type.Field("value", &BlendshapeValue::value);
}

void CustoBlendshape::Describe(Engine::TypeBuilder<CustoBlendshape>& type) {
    type.Field("blendshapesValues", &CustoBlendshape::blendshapesValues);
    type.Field("type", &CustoBlendshape::type);
}

}  // namespace Quorvel
