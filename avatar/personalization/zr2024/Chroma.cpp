/*
 * Registers the asset and reference types for chromas and lists the two texture sets a chroma
 * holds, each by way of a TextureASNVariable asset.
 */
#include "avatar/personalization/zr2024/Chroma.h"

#include "avatar/personalization/zr2024/TextureASN.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ChromaVariable> c_ChromaVariableType("ZR2024.Quorvel.ChromaVariable");
// This reference type is the element of Accessory::chromas.
const Engine::Registered<ChromaReference> c_ChromaReferenceType("ZR2024.Quorvel.ChromaReference");

}  // namespace

void Chroma::Describe(Engine::TypeBuilder<Chroma>& type) {
    type.Field("textureASN", &Chroma::textureASN);
    type.Field("secondaryTextureASN", &Chroma::secondaryTextureASN);
}

}  // namespace Quorvel::ZR2024
