#include "avatar/personalization/zr2024/TextureASN.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {

void TextureASN::Describe(Engine::TypeBuilder<TextureASN>& type) {
    type.Field("Albedo", &TextureASN::Albedo);
    type.Field("Smoothness", &TextureASN::Smoothness);
    type.Field("Normal", &TextureASN::Normal);
}

}  // namespace Quorvel::ZR2024
