/*
 * Registers the variable type that holds a face shape database and binds its slot type to a
 * content field.
 */
#include "avatar/catalogue/CustoBlendshapesDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoBlendshapesDatabaseVariable> c_BlendshapesVariableType(
    "Quorvel.CustoBlendshapesDatabaseVariable");

}  // namespace

void CustoBlendshapesDatabase::Describe(Engine::TypeBuilder<CustoBlendshapesDatabase>& type) {
    type.Field("Type", &CustoBlendshapesDatabase::Type);
}

}  // namespace Quorvel
