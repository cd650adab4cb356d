#include "avatar/view/TextureASN.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

const Engine::Registered<TextureASNVariable> c_TextureASNVariableType("Quorvel.TextureASNVariable");

}  // namespace

void TextureASN::Describe(Engine::TypeBuilder<TextureASN>& type) {
    type.Field("Albedo", &TextureASN::Albedo);
    type.Field("Smoothness", &TextureASN::Smoothness);
    type.Field("Normal", &TextureASN::Normal);
}

}  // namespace Quorvel
