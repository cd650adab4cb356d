/*
 * Registers the variable type that holds a chroma and binds its two texture sets to their content
 * field names.
 */
#include "avatar/catalogue/Chroma.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<ChromaVariable> c_ChromaVariableType("Quorvel.ChromaVariable");

}  // namespace

void Chroma::Describe(Engine::TypeBuilder<Chroma>& type) {
    type.Field("DefaultTexture", &Chroma::DefaultTexture);
    type.Field("AdditionalTexture", &Chroma::AdditionalTexture);
}

}  // namespace Quorvel
