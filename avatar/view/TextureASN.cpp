/*
 * Registers the texture set's variable, on-change variable, reference, linker and link types by
 * name through namespace-scope constants, and describes the set's three textures for reflection.
 */
#include "avatar/view/TextureASN.h"

#include "avatar/view/TextureASNFamilies.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

// Unlike the four names below, this one has no "ZR2025." prefix: the variable serves the items of
// both editions.
const Engine::Registered<TextureASNVariable> c_TextureASNVariableType("Quorvel.TextureASNVariable");
const Engine::Registered<TextureASNOnChangeVariable> c_TextureASNOnChangeVariableType(
    "ZR2025.Quorvel.TextureASNOnChangeVariable");
const Engine::Registered<TextureASNReference> c_TextureASNReferenceType("ZR2025.Quorvel.TextureASNReference");
const Engine::Registered<TextureASNLinker> c_TextureASNLinkerType("ZR2025.Quorvel.TextureASNLinker");
const Engine::Registered<Link::LinkableTextureASN> c_LinkableTextureASNType("ZR2025.Quorvel.Link.LinkableTextureASN");

}  // namespace

// Each string is separate from its member pointer, so renaming a C++ member leaves the described
// name unchanged.
void TextureASN::Describe(Engine::TypeBuilder<TextureASN>& type) {
    type.Field("Albedo", &TextureASN::Albedo);
    type.Field("Smoothness", &TextureASN::Smoothness);
    type.Field("Normal", &TextureASN::Normal);
}

}  // namespace Quorvel
